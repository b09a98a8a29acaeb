#!/usr/bin/env bash
# The Windows ZIP as a user gets it: built from this build tree, unpacked into a new directory, it
# holds the portable folder, and the program starts from there under Wine, finds its files beside
# itself whatever the working directory, shows its window and saves its place when it is closed.
#   WindowsPackageTest.sh BUILD_DIRECTORY SOURCE_DIRECTORY WINE_PREFIX
source "$(dirname "$0")/../X11Session.sh"
source "$(dirname "$0")/../PackageRun.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
source "$source/tests/wine/wine-environment.sh"
export WINEPREFIX=$3

UnpackPackage ZIP "$build" "$source" "README.txt ichi.txt nittei.txt screenshots todays-brimsel.exe"
readme=$Folder/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || Fail "README.txt has no byte order mark"
[ "$(tail -c +4 "$readme" | tr -d '\r')" = "$(cat "$source/docs/INSTALL.md")" ] || Fail "README.txt is not the install guide"
[ "$(grep -c $'\r$' "$readme")" -eq "$(wc -l <"$readme")" ] || Fail "README.txt has lines without CR LF"
RunAndClose 60 wine "$Folder/todays-brimsel.exe"
echo "$(basename "$Package") unpacks and runs under Wine"
