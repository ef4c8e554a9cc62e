# What `cmake --install` puts where, and the Debian package CPack makes of it. The installed
# binary finds PREFIX/share/beltscan by its own location, so any prefix works.
include(GNUInstallDirs)

set(BELTSCAN_APP_ID org.beltscan.Beltscan)
set(BELTSCAN_HOMEPAGE "https://beltscan.org/" CACHE STRING
  "The project's page; the metadata's screenshots are docs/ under it")
set(BELTSCAN_LICENSE "LicenseRef-proprietary")
set(BELTSCAN_RELEASE_DATE "2026-12-25")
set(_share ${CMAKE_INSTALL_DATADIR}/beltscan)

install(TARGETS beltscan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The font's licence lies beside it in assets/fonts.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${_share}/assets)
install(FILES ${CMAKE_SOURCE_DIR}/scripts/balance_report.py DESTINATION ${_share})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BELTSCAN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(_size 16 22 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${_size}x${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
    RENAME ${BELTSCAN_APP_ID}.png)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/${BELTSCAN_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${BELTSCAN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${BELTSCAN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The documents Debian expects of every package: copyright, and the changelog compressed.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog
  @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page, from the binary's own --help (help2man).
find_program(BELTSCAN_HELP2MAN help2man)
if(BELTSCAN_HELP2MAN)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/beltscan.6.gz
    COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:beltscan>
      -DOUT=${CMAKE_BINARY_DIR}/packaging/beltscan.6.gz -DWORK=${CMAKE_BINARY_DIR}/packaging
      -P ${CMAKE_SOURCE_DIR}/cmake/man_page.cmake
    DEPENDS beltscan ${CMAKE_SOURCE_DIR}/cmake/man_page.cmake VERBATIM)
  add_custom_target(beltscan_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/beltscan.6.gz
    ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/beltscan.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man not found: the manual page is not made (scripts/install-deps installs it)")
  add_custom_target(beltscan_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beltscan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Beltscan developers")
set(CPACK_PACKAGE_CONTACT "The Beltscan developers <dev@beltscan.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "luggage scanner game: swipe the suitcases through")
set(CPACK_PACKAGE_DESCRIPTION "Suitcases ride a conveyor into an X-ray scanner. Look through them and swipe:
left to accept a case, right to deny it. A case that holds an item the level
forbids must be denied. Levels rise in speed and in what they forbid; money
and level are kept on the device. Plays with a mouse, a touch screen, the
keyboard or a gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BELTSCAN_HOMEPAGE})
# Depends from the libraries the binary links (dpkg-shlibdeps); OpenGL's drivers are loaded at
# run time, and the balancing report's plots need Python's plotting library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libegl1, libgl1-mesa-dri, python3-matplotlib")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
