# What a desktop installs besides the programs (the AppStream metainfo, the manual pages) and the
# Debian package: cpack -G DEB in the build folder makes tessaro_<version>-<release>_<arch>.deb.

set(TESSARO_METAINFO ${PROJECT_BINARY_DIR}/org.tessaro.Tessaro.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/org.tessaro.Tessaro.metainfo.xml.in
  ${TESSARO_METAINFO} @ONLY)
install(FILES ${TESSARO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian keeps manual pages and changelogs compressed by gzip -9n: no file name or time stamp in
# the header, so the same text always gives the same bytes.
find_program(TESSARO_GZIP gzip REQUIRED)
function(tessaro_gzip source compressed)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  get_filename_component(folder ${compressed} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${TESSARO_GZIP} -9nc ${source} OUTPUT_FILE ${compressed}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${source} into ${compressed} (${result})")
  endif()
endfunction()

foreach(page tessaro.1 untess.1)
  tessaro_gzip(${PROJECT_SOURCE_DIR}/resources/man/${page} ${PROJECT_BINARY_DIR}/man/${page}.gz)
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# What Debian asks of every package besides its files: the copyright in the machine-readable
# format, the package's changelog, and the reasons for the lintian tags that do not apply.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(TESSARO_PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(TESSARO_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tessaro)
set(TESSARO_DEBIAN ${PROJECT_SOURCE_DIR}/resources/debian)
configure_file(${TESSARO_DEBIAN}/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
tessaro_gzip(${PROJECT_BINARY_DIR}/debian/changelog.Debian
  ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${TESSARO_DEBIAN}/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
  DESTINATION ${TESSARO_PACKAGE_DOC_DIR})
install(FILES ${TESSARO_DEBIAN}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tessaro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tessaro)
set(CPACK_PACKAGE_CONTACT "Tessaro maintainers <maintainers@tessaro.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gives batches of pictures meaningful file names")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Tessaro gives the pictures of a folder new file names made of a
description typed for each picture and elements common to all: prefix
and suffix, a counter, the date and time taken and chosen Exif values;
on request it files them into a folder tree by subject and date.
Test and Preview shows every new name before anything is renamed, and
no file is ever replaced. With tessaro --test FOLDER it runs without a
window. UnTess removes a user's Tessaro data.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link come from dpkg-shlibdeps; what Qt loads at run time is
# recommended: TIFF and WebP pictures, the Dutch texts of Qt's own dialogs, Wayland and other
# platforms.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-image-formats-plugins, qt6-translations-l10n, qt6-qpa-plugins")
include(CPack)
