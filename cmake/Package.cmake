# The Debian package of the install tree: `cpack -G DEB` in the build folder, or `make package`
# at the top. Installed under /usr, binaries stripped, dependencies from dpkg-shlibdeps plus what
# the programs run or load by name at run time.
set(CPACK_PACKAGE_NAME quillo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The quillo developers")
set(CPACK_PACKAGE_CONTACT "The quillo developers <contact@quillo.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillo.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "explains and builds Linux shell commands without running them")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_QUILLO_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStrip.cmake)
set(CPACK_SOURCE_IGNORE_FILES /\\.git/ /build.*/)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# man-db: the manual-page reader runs man with man-db's options. The Qt GUI library only
# recommends its platform plugins, without which the window cannot open, and Qt's own texts
# (context menus, dialogs) in French come with qt6-translations-l10n. Without qt6-wayland the
# window still opens under Wayland, through XWayland.
set(QUILLO_RUN_DEPENDS "man-db")
if(TARGET quillo)
  string(APPEND QUILLO_RUN_DEPENDS ", qt6-qpa-plugins, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${QUILLO_RUN_DEPENDS})
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "quillo is an offline assistant for people who are new to the Linux terminal.
It never runs a command: it explains a command line piece by piece with the
warnings first (deleting everything, running a downloaded script, writing onto
a disk), builds command lines from forms with correct quoting, proposes the
next word while typing, keeps favorite commands with fill-in fields and
learns missing options from the installed manual pages.
.
The package holds the desktop program quillo (Qt 6) and quillo-cli, the same
engine in a terminal. French is the reference language; English is one
button away.")

include(CPack)
