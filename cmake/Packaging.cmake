# The package is the portable folder: the program, its two data files and the README, side by side,
# since the program finds its files beside itself. `scripts/package` builds it; on Linux a tarball,
# which also carries what `install-desktop` needs, and for Windows a ZIP.
if(NOT TARGET todays-brimsel)
    return()  # no front end, no program to package
endif()
install(TARGETS todays-brimsel RUNTIME DESTINATION .)
install(FILES data/nittei.txt data/ichi.txt DESTINATION .)
install(DIRECTORY docs/screenshots DESTINATION .)
if(BRIMSEL_FRONT_END STREQUAL "qt")
    install(FILES docs/INSTALL.md DESTINATION . RENAME README.md)
    install(PROGRAMS scripts/install-desktop DESTINATION .)
    install(FILES platform/qt/todays-brimsel.desktop platform/qt/todays-brimsel.png DESTINATION .)
    set(CPACK_GENERATOR TGZ)
    set(CPACK_SYSTEM_NAME linux-${CMAKE_SYSTEM_PROCESSOR})
elseif(BRIMSEL_FRONT_END STREQUAL "win32")
    # Windows opens a .txt with a double-click; with a byte order mark and CR LF, even an old
    # Notepad on a Japanese Windows reads it as UTF-8.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/INSTALL.md)
    file(READ ${PROJECT_SOURCE_DIR}/docs/INSTALL.md readme)
    string(REPLACE "\n" "\r\n" readme "${readme}")
    string(ASCII 239 187 191 byteOrderMark)
    file(WRITE ${PROJECT_BINARY_DIR}/README.txt "${byteOrderMark}${readme}")
    install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME windows)
endif()

set(CPACK_PACKAGE_NAME todays-brimsel)
set(CPACK_PACKAGE_VENDOR "Today's Brimsel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Today's game of the 2009 season, and the rest of the season")
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}")
# Unpacked, the package is one folder of its own name, which is the installation.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
