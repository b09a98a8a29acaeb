#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# What a screen reader reads of the real program on Linux, end to end through AT-SPI: the window,
# the headings, the today line and the list's rows with the selected one, and nothing else that
# shows. Runs on a session bus of its own: `dbus-run-session -- AtSpiTest.sh PROGRAM DATA_DIRECTORY`.
set -euo pipefail
source "$(dirname "$0")/X11Session.sh"
program=$1
data=$2
reader=$(dirname "$0")/AtSpiTree.py

StartX
# Qt joins the accessibility bus by itself once a screen reader runs; here none does.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Starts the program in a fresh folder on date $1 and prints what the screen reader finds.
ReadOnDate() {
    local folder
    folder=$(mktemp -d "$TestScratch/program.XXXXXX")
    cp "$program" "$data/nittei.txt" "$data/ichi.txt" "$folder/"
    StartOnDate "$1" "$folder/todays-brimsel"
    WaitForWindow "Today's Brimsel 2009" >/dev/null
    /usr/bin/python3 "$reader" >"$TestScratch/tree" || Fail "the screen reader found no program"
    kill -TERM "$ProgramPid"
    WaitForExit "$ProgramPid"
    [ "$ExitStatus" -eq 0 ] || Fail "the program ended with status $ExitStatus"
}

ReadOnDate 2009-10-10
expected="frame: Today's Brimsel 2009
  label: Today
  label: 期間外です。
  label: Schedule
  list: Schedule
    list item: 終了 (selected)"
[ "$(cat "$TestScratch/tree")" = "$expected" ] || Fail "after the season the screen reader read:
$(cat "$TestScratch/tree")"

# On 2009-05-01, day 24: the 25th entry, and the list from there to the season's end.
ReadOnDate 2009-05-01
today=$(sed -n 25p "$data/nittei.txt" | iconv -f CP932 -t UTF-8 | tr -d '\r')
[ "$(sed -n 3p "$TestScratch/tree")" = "  label: $today" ] || Fail "the today line read: $(sed -n 3p "$TestScratch/tree")"
[ "$(sed -n 6p "$TestScratch/tree")" = "    list item: $today (selected)" ] || Fail "the first row read: $(sed -n 6p "$TestScratch/tree")"
rows=$(grep -c '^    list item: ' "$TestScratch/tree")
[ "$rows" -eq 159 ] || Fail "the screen reader found $rows rows, not 159"
echo "the screen reader reads the today line and $rows rows"
