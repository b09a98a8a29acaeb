#!/usr/bin/env bash
# The Linux tarball as a user gets it: built from this build tree, unpacked into a new directory,
# it holds the portable folder, and the program starts from there, finds its files beside itself
# whatever the working directory, shows its window and saves its place at the close.
#   LinuxPackageTest.sh BUILD_DIRECTORY SOURCE_DIRECTORY
source "$(dirname "$0")/X11Session.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

cpack -G TGZ --config "$build/CPackConfig.cmake" -B "$TestScratch/packages" >"$TestScratch/cpack.log" ||
    Fail "cpack failed: $(cat "$TestScratch/cpack.log")"
packages=("$TestScratch"/packages/todays-brimsel-*-linux-*.tar.gz)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || Fail "no tarball in $TestScratch/packages"
package=${packages[0]}

unpacked=$TestScratch/unpacked
mkdir "$unpacked"
tar -xzf "$package" -C "$unpacked"
folder=$unpacked/$(basename "$package" .tar.gz)
[ "$(ls "$unpacked")" = "$(basename "$folder")" ] || Fail "the tarball does not unpack into one folder: $(ls "$unpacked")"
expected="README.md ichi.txt install-desktop nittei.txt screenshots todays-brimsel todays-brimsel.desktop todays-brimsel.png"
[ "$(ls "$folder" | sort | tr '\n' ' ')" = "$expected " ] || Fail "the folder holds $(ls "$folder" | tr '\n' ' ')"
[ -x "$folder/todays-brimsel" ] && [ -x "$folder/install-desktop" ] || Fail "the programs in the folder are not executable"
cmp "$source/data/nittei.txt" "$folder/nittei.txt" || Fail "nittei.txt differs from the shipped schedule"
cmp "$source/data/ichi.txt" "$folder/ichi.txt" || Fail "ichi.txt differs from the shipped position file"

StartX
touch -d 2001-01-01 "$folder/ichi.txt"
cd "$TestScratch"
StartOnDate 2009-05-01 "$folder/todays-brimsel"
window=$(WaitForWindow "Today's Brimsel 2009")
# Closed as a user closes it: the window manager asks the window to close.
wmctrl -i -c "$window"
WaitForExit "$ProgramPid"
[ "$ExitStatus" -eq 0 ] || Fail "the program ended with status $ExitStatus"
[ "$(stat -c %Y "$folder/ichi.txt")" -gt "$(date -d 2001-01-02 +%s)" ] || Fail "the close did not save the place"
cmp "$source/data/ichi.txt" "$folder/ichi.txt" || Fail "the window did not stay at the shipped place"
[ ! -e "$TestScratch/ichi.txt" ] || Fail "the program wrote its position file into the working directory"
# From the unpacked folder, install-desktop points the menu entry at that folder by itself.
XDG_DATA_HOME=$TestScratch/data "$folder/install-desktop" >/dev/null
grep -qxF "Exec=\"$folder/todays-brimsel\"" "$TestScratch/data/applications/todays-brimsel.desktop" ||
    Fail "install-desktop in the package did not point at its folder"
echo "$(basename "$package") unpacks and runs"
