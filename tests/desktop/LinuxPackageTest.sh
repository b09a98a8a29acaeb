#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The Linux tarball as a user gets it: built from this build tree, unpacked into a new directory,
# it holds the portable folder, and the program starts from there, finds its files beside itself
# whatever the working directory, shows its window and saves its place at the close.
#   LinuxPackageTest.sh BUILD_DIRECTORY SOURCE_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/X11Session.sh"
source "$(dirname "$0")/PackageRun.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

UnpackPackage "$build" "$source" \
    "LICENSE README.md THIRD-PARTY-NOTICES.txt ichi.txt install-desktop nittei.txt screenshots todays-brimsel todays-brimsel.desktop todays-brimsel.png"
{ [ -x "$Folder/todays-brimsel" ] && [ -x "$Folder/install-desktop" ]; } || Fail "the programs in the folder are not executable"
RunAndClose 10 "$Folder/todays-brimsel"

# From the unpacked folder, install-desktop points the menu entry at that folder by itself.
XDG_DATA_HOME=$TestScratch/data "$Folder/install-desktop" >/dev/null
grep -qxF "Exec=\"$Folder/todays-brimsel\"" "$TestScratch/data/applications/todays-brimsel.desktop" ||
    Fail "install-desktop in the package did not point at its folder"
echo "$(basename "$Package") unpacks and runs"
