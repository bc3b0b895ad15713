# Warnings for the project's own targets; Qt and Exiv2 headers come in as system headers.
function(tessaro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Adds one source folder's files (headers and sources) to a target; new files are picked up
# when the build runs again.
function(tessaro_add_folder target folder)
  file(GLOB _sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  target_sources(${target} PRIVATE ${_sources})
endfunction()
