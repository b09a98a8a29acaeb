#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The Windows ZIP as a user gets it: built from this build tree, unpacked into a new directory, it
# holds the portable folder, and the program starts from there under Wine, finds its files beside
# itself whatever the working directory, shows its window and saves its place when it is closed.
#   WindowsPackageTest.sh BUILD_DIRECTORY SOURCE_DIRECTORY WINE_PREFIX
set -euo pipefail
source "$(dirname "$0")/../X11Session.sh"
source "$(dirname "$0")/../PackageRun.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
# shellcheck source=../../wine/wine-environment.sh
source "$source/tests/wine/wine-environment.sh"
export WINEPREFIX=$3

UnpackPackage "$build" "$source" \
    "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt ichi.txt nittei.txt screenshots todays-brimsel.exe"
# Notepad's text files: a byte order mark, CR LF, and the text of the tree.
for pair in README.txt:docs/README-windows.txt LICENSE.txt:LICENSE THIRD-PARTY-NOTICES.txt:docs/notices/windows.txt; do
    shipped=$Folder/${pair%%:*}
    [ "$(head -c 3 "$shipped" | od -An -tx1 | tr -d ' ')" = efbbbf ] || Fail "${pair%%:*} has no byte order mark"
    [ "$(tail -c +4 "$shipped" | tr -d '\r')" = "$(cat "$source/${pair#*:}")" ] || Fail "${pair%%:*} is not ${pair#*:}"
    [ "$(grep -c $'\r$' "$shipped")" -eq "$(wc -l <"$shipped")" ] || Fail "${pair%%:*} has lines without CR LF"
done
RunAndClose 60 wine "$Folder/todays-brimsel.exe"
echo "$(basename "$Package") unpacks and runs under Wine"
