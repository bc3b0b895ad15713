# Debian's hardening for every target, so the programs of the package are built as Debian builds
# its own: the flags dpkg-buildflags gives with every hardening feature on (fortified functions,
# the stack protector, read-only relocations, immediate binding). Optimisation and debugging stay
# the build type's; a build without optimisation leaves fortification out, which needs it.
find_program(TESSARO_DPKG_BUILDFLAGS dpkg-buildflags)
if(TESSARO_DPKG_BUILDFLAGS)
  set(_hardening_default ON)
else()
  set(_hardening_default OFF)
endif()
option(TESSARO_HARDENING "Build with Debian's hardening flags (dpkg-buildflags, package dpkg-dev)"
  ${_hardening_default})

# The flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list.
function(tessaro_debian_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${TESSARO_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${result})")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(TESSARO_HARDENING)
  if(NOT TESSARO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "TESSARO_HARDENING needs dpkg-buildflags (package dpkg-dev)")
  endif()
  tessaro_debian_buildflags(CPPFLAGS cppflags)
  tessaro_debian_buildflags(CXXFLAGS cxxflags)
  tessaro_debian_buildflags(LDFLAGS ldflags)
  foreach(flag IN LISTS cppflags cxxflags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    elseif(NOT flag MATCHES "^-(g|O.?|ffile-prefix-map=.*)$")
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(${ldflags})
endif()
