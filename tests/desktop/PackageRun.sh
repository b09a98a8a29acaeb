# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced, not run: it sets no shell options, which stay the caller's.
# For the package tests, after X11Session.sh: a package built from a build tree, unpacked
# into a new directory, and its program started there as a user starts it. It reads
# X11Session.sh's TestScratch, ProgramPid and ExitStatus:
# shellcheck disable=SC2154

# Builds the package of build tree $1 as scripts/package does and unpacks it; sets Package, and
# Folder, the one folder that it unpacks into. That folder holds exactly the files named in $3
# (sorted, separated by spaces), among them the data files and the licence of source tree $2 as
# they ship.
UnpackPackage() {
    local build=$1 source=$2 expected=$3 unpacked
    # shellcheck source=../../scripts/lib/make-package.sh
    source "$source/scripts/lib/make-package.sh"
    Package=$(SOURCE_DATE_EPOCH=1254787200 make_package "$build" "$TestScratch/packages" 2>"$TestScratch/package.log") ||
        Fail "the package was not made: $(cat "$TestScratch/package.log")"
    unpacked=$TestScratch/unpacked
    mkdir "$unpacked"
    (cd "$unpacked" && cmake -E tar xf "$Package")
    Folder=$(find "$unpacked" -mindepth 1 -maxdepth 1)
    { [ "$(printf '%s\n' "$Folder" | wc -l)" -eq 1 ] && [ -d "$Folder" ]; } ||
        Fail "the package does not unpack into one folder: $(ls "$unpacked")"
    local held
    held=$(find "$Folder" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')
    [ "$held" = "$expected " ] || Fail "the folder holds $held"
    cmp "$source/data/nittei.txt" "$Folder/nittei.txt" || Fail "nittei.txt differs from the shipped schedule"
    cmp "$source/data/ichi.txt" "$Folder/ichi.txt" || Fail "ichi.txt differs from the shipped position file"
    grep -q "MIT License" "$Folder"/LICENSE* || Fail "the package carries no licence"
    grep -q "Qt\|libstdc++" "$Folder/THIRD-PARTY-NOTICES.txt" || Fail "the package carries no third-party notices"
}

# Starts the command $2... from another directory on a day in the season, waits up to $1 seconds for
# its window, closes it through the window manager as a user does, and checks that the program
# ended well, having saved its unchanged place in Folder and nowhere else.
RunAndClose() {
    local seconds=$1 window
    shift
    local shipped
    shipped=$(cat "$Folder/ichi.txt")
    StartX
    touch -d 2001-01-01 "$Folder/ichi.txt"
    cd "$TestScratch" || Fail "no scratch directory"
    StartOnDate 2009-05-01 "$@"
    window=$(WaitForWindow "Today's Brimsel 2009" "$seconds")
    wmctrl -i -c "$window"
    WaitForExit "$ProgramPid"
    [ "$ExitStatus" -eq 0 ] || Fail "the program ended with status $ExitStatus"
    [ "$(stat -c %Y "$Folder/ichi.txt")" -gt "$(date -d 2001-01-02 +%s)" ] || Fail "the close did not save the place"
    [ "$(cat "$Folder/ichi.txt")" = "$shipped" ] || Fail "the window did not stay at the shipped place"
    [ ! -e "$TestScratch/ichi.txt" ] || Fail "the program wrote its position file into the working directory"
}
