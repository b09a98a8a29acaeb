# The Debian packages that building and running the program need.
RUN_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libgl-dev fonts-ipafont-gothic
)

# And those that the tests need besides.
TEST_PACKAGES=(
    libgtest-dev libgmock-dev xvfb xauth openbox
    libfaketime libx11-dev libxtst-dev
)

# The sanitizer and fuzzing build: clang with libFuzzer and the sanitizer runtimes.
TEST_PACKAGES+=(clang libclang-rt-14-dev)

# And those of the benchmarks, which scripts/test builds and runs once.
TEST_PACKAGES+=(
    libbenchmark-dev
)

# And those of the Windows build, cross-built here, and of its tests under Wine.
WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 libfaketime
    fonts-ipafont-gothic xvfb openbox
)

# Those that the desktop tests need besides: the entry's validator and launcher, X tools, the date,
# and a screen reader's end of the accessibility bus.
DESKTOP_TEST_PACKAGES=(
    desktop-file-utils libglib2.0-bin xdotool x11-utils wmctrl libfaketime
    dbus-daemon at-spi2-core python3-pyatspi
)

# And scripts/screenshots.
SCREENSHOT_PACKAGES=(
    imagemagick
)
