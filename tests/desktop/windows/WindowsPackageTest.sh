#!/usr/bin/env bash
# The Windows ZIP as a user gets it: built from this build tree, unpacked into a new directory, it
# holds the portable folder, and the program starts from there under Wine, finds its files beside
# itself whatever the working directory, shows its window and saves its place when it is closed.
#   WindowsPackageTest.sh BUILD_DIRECTORY SOURCE_DIRECTORY WINE_PREFIX
source "$(dirname "$0")/../X11Session.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
source "$source/tests/wine/wine-environment.sh"
export WINEPREFIX=$3

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$TestScratch/packages" >"$TestScratch/cpack.log" ||
    Fail "cpack failed: $(cat "$TestScratch/cpack.log")"
packages=("$TestScratch"/packages/todays-brimsel-*-windows.zip)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || Fail "no ZIP in $TestScratch/packages"
package=${packages[0]}

unpacked=$TestScratch/unpacked
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$package")
folder=$unpacked/$(basename "$package" .zip)
[ "$(ls "$unpacked")" = "$(basename "$folder")" ] || Fail "the ZIP does not unpack into one folder: $(ls "$unpacked")"
expected="README.txt ichi.txt nittei.txt screenshots todays-brimsel.exe"
[ "$(ls "$folder" | sort | tr '\n' ' ')" = "$expected " ] || Fail "the folder holds $(ls "$folder" | tr '\n' ' ')"
[ "$(head -c 3 "$folder/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || Fail "README.txt has no byte order mark"
[ "$(tail -c +4 "$folder/README.txt" | tr -d '\r')" = "$(cat "$source/docs/INSTALL.md")" ] || Fail "README.txt is not the install guide"
[ "$(grep -c $'\r$' "$folder/README.txt")" -eq "$(wc -l <"$folder/README.txt")" ] || Fail "README.txt has lines without CR LF"
cmp "$source/data/nittei.txt" "$folder/nittei.txt" || Fail "nittei.txt differs from the shipped schedule"
cmp "$source/data/ichi.txt" "$folder/ichi.txt" || Fail "ichi.txt differs from the shipped position file"

StartX
touch -d 2001-01-01 "$folder/ichi.txt"
cd "$TestScratch"
StartOnDate 2009-05-01 wine "$folder/todays-brimsel.exe"
window=$(WaitForWindow "Today's Brimsel 2009" 60)
# Closed as a user closes it: the window manager asks the window to close.
wmctrl -i -c "$window"
WaitForExit "$ProgramPid"
[ "$ExitStatus" -eq 0 ] || Fail "the program ended with status $ExitStatus"
[ "$(stat -c %Y "$folder/ichi.txt")" -gt "$(date -d 2001-01-02 +%s)" ] || Fail "the close did not save the place"
cmp "$source/data/ichi.txt" "$folder/ichi.txt" || Fail "the window did not stay at the shipped place"
[ ! -e "$TestScratch/ichi.txt" ] || Fail "the program wrote its position file into the working directory"
echo "$(basename "$package") unpacks and runs under Wine"
