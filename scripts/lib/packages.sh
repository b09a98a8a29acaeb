# shellcheck shell=bash
# Sourced, not run: it sets no shell options, which stay the caller's.
# The Debian packages that the scripts need, group by group, for the scripts that source this:
# shellcheck disable=SC2034

# Building and running the Linux program: the compilers, Qt 6 with its translations (the buttons
# of its message box follow the user's language) with its Wayland plugin, the X protocol library
# that asks the X server for the window's place, Xlib (whose own lines on a lost X server the
# program writes in the user's language instead), and a Japanese font.
RUN_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev libx11-dev qt6-translations-l10n fonts-ipafont-gothic
    qt6-wayland
)

# Cross-building the Windows program: for 64-bit Windows, which the tests take first, and for
# 32-bit Windows, the program that the ZIP carries.
WINDOWS_BUILD_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 g++-mingw-w64-i686-posix binutils-mingw-w64-i686
)

# Making the packages: the ZIP, and the commit's time that stands for every file's time.
PACKAGE_PACKAGES=(
    zip git
)

# And those that the tests need besides (dbus-x11: a desktop's way to start a session bus for a
# program that finds none, as users have it, so the tests show that none they start outlives them;
# locales: the sources from which they compile the Japanese and English locales that the language
# tests start the program in; weston: a Wayland compositor without a screen, for the program on
# Wayland itself, and with two outputs under an Xwayland, whose RandR shows them as two monitors
# to both builds; libxrandr-dev: the tests count those monitors; acl: setfacl and getfacl, for a
# position file with an ACL that a save keeps; xfwm4, metacity, icewm, mutter, kwin-x11: the window
# managers beside openbox under which the window's place and picture are tested at every scale,
# xfwm4 and kwin_x11 with a session bus of their own from dbus-daemon's dbus-run-session).
TEST_PACKAGES=(
    libgtest-dev libgmock-dev xvfb xauth openbox dbus-x11
    libfaketime libxtst-dev locales weston xwayland libxrandr-dev acl
    xfwm4 metacity icewm mutter kwin-x11 dbus-daemon
)

# The sanitizer and fuzzing build: clang with libFuzzer and the sanitizer runtimes.
TEST_PACKAGES+=(clang libclang-rt-14-dev)

# And those of the benchmarks, which scripts/test builds and runs once.
TEST_PACKAGES+=(
    libbenchmark-dev
)

# And those of the Windows build's tests under Wine; wine32 (from Debian's i386 architecture, which
# ensure_packages adds) runs the 32-bit program.
WINDOWS_TEST_PACKAGES=(
    googletest wine wine64 wine32:i386 libfaketime fonts-ipafont-gothic xvfb openbox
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
