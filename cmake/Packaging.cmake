# What a desktop installs besides the programs (the AppStream metainfo, the manual pages) and the
# Debian package: cpack -G DEB in the build folder makes tessaro_<version>_<arch>.deb.

set(TESSARO_METAINFO ${PROJECT_BINARY_DIR}/org.tessaro.Tessaro.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/org.tessaro.Tessaro.metainfo.xml.in
  ${TESSARO_METAINFO} @ONLY)
install(FILES ${TESSARO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages are installed compressed, as Debian keeps them.
foreach(page tessaro.1 untess.1)
  set(source ${PROJECT_SOURCE_DIR}/resources/man/${page})
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(COPY ${source} DESTINATION ${PROJECT_BINARY_DIR}/man)
  file(ARCHIVE_CREATE OUTPUT ${compressed} PATHS ${PROJECT_BINARY_DIR}/man/${page}
    FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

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
