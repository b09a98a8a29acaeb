# The Debian packages that building and running the program need.
RUN_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libgl-dev fonts-ipafont-gothic
)

# And those that the tests need besides.
TEST_PACKAGES=(
    libgtest-dev libgmock-dev xvfb xauth openbox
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
