# GoogleTest and GoogleMock built from the sources of Debian's googletest package, for a cross
# build where no prebuilt library fits. Afterwards find_package(GTest) finds these targets.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "The GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake
     "# The GTest:: targets come from ${GOOGLETEST_SOURCE_DIR}, built in this tree.\n")
