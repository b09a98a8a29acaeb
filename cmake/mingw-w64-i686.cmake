# Cross-builds for 32-bit Windows: the program that the ZIP carries, which runs on 32-bit Windows
# and, as any 32-bit program does, on 64-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
