# The package is the portable folder: the program, its two data files, the read-me and the
# licences, side by side, since the program finds its files beside itself. `scripts/package` lays it
# out with these install rules and archives it (scripts/lib/make-package.sh): on Linux a tarball,
# which also carries what `install-desktop` needs, and for Windows a ZIP.
if(NOT TARGET todays-brimsel)
    return()  # no front end, no program to package
endif()
install(TARGETS todays-brimsel RUNTIME DESTINATION .)
install(FILES data/nittei.txt data/ichi.txt DESTINATION .)
install(DIRECTORY docs/screenshots DESTINATION .)
if(BRIMSEL_FRONT_END STREQUAL "qt")
    install(FILES docs/INSTALL.md DESTINATION . RENAME README.md)
    install(FILES LICENSE DESTINATION .)
    install(FILES docs/notices/linux.txt DESTINATION . RENAME THIRD-PARTY-NOTICES.txt)
    install(PROGRAMS scripts/install-desktop DESTINATION .)
    install(FILES frontend/qt/todays-brimsel.desktop frontend/qt/todays-brimsel.png DESTINATION .)
    set(packageSystem linux-${CMAKE_SYSTEM_PROCESSOR})
    set(packageFormat tar.gz)
elseif(BRIMSEL_FRONT_END STREQUAL "win32")
    # Windows opens a .txt with a double-click, in Notepad: CR LF, and a byte order mark, with which
    # even an old Notepad on a Japanese Windows reads UTF-8.
    string(ASCII 239 187 191 byteOrderMark)
    foreach(pair "docs/README-windows.txt;README.txt" "LICENSE;LICENSE.txt"
                 "docs/notices/windows.txt;THIRD-PARTY-NOTICES.txt")
        list(GET pair 0 source)
        list(GET pair 1 shipped)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
        file(READ ${PROJECT_SOURCE_DIR}/${source} text)
        string(REPLACE "\n" "\r\n" text "${text}")
        file(WRITE ${PROJECT_BINARY_DIR}/package/${shipped} "${byteOrderMark}${text}")
        install(FILES ${PROJECT_BINARY_DIR}/package/${shipped} DESTINATION .)
    endforeach()
    # The ZIP carries the 32-bit program (windows-x86), which starts on 32-bit and 64-bit Windows.
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
        set(packageSystem windows-x86)
    else()
        set(packageSystem windows-x64)
    endif()
    set(packageFormat zip)
endif()

# The package's name and archive format, for scripts/lib/make-package.sh. Unpacked, the package is
# one folder of this name, which is the installation.
file(WRITE ${PROJECT_BINARY_DIR}/package-name.txt
     "todays-brimsel-${PROJECT_VERSION}-${packageSystem} ${packageFormat}\n")
