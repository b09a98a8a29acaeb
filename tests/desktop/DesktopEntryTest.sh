#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The desktop entry: it validates as shipped and as installed for a folder with an awkward name, the
# desktop starts the program from it, and the entry and icon go again on request.
#   DesktopEntryTest.sh PROGRAM SOURCE_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/X11Session.sh"
program=$1
source=$2

desktop-file-validate "$source/frontend/qt/todays-brimsel.desktop" || Fail "the shipped entry does not validate"

# Quotes, a dollar, a backslash, a space and Japanese: each special to the Exec key or the shell.
folder="$TestScratch/Today's \"Brimsel\" \$HOME a\\b 日程"
mkdir "$folder"
cp "$program" "$source/data/nittei.txt" "$source/data/ichi.txt" "$folder/"
export XDG_DATA_HOME=$TestScratch/data
entry=$XDG_DATA_HOME/applications/todays-brimsel.desktop
icon=$XDG_DATA_HOME/icons/hicolor/32x32/apps/todays-brimsel.png

"$source/scripts/install-desktop" "$folder" >/dev/null
desktop-file-validate "$entry" || Fail "the installed entry does not validate"
cmp "$source/frontend/qt/todays-brimsel.png" "$icon" || Fail "the icon was not installed"
grep -qx "Icon=todays-brimsel" "$entry" || Fail "the entry names no icon"

StartX
touch -d 2001-01-01 "$folder/ichi.txt"
gio launch "$entry" >"$TestScratch/gio.log" 2>&1 || Fail "the desktop could not start the entry: $(cat "$TestScratch/gio.log")"
window=$(WaitForWindow "Today's Brimsel 2009") || Fail "$(cat "$TestScratch/gio.log")"
pid=$(xdotool getwindowpid "$window")
TestStarted+=("$pid")
[ "$(readlink "/proc/$pid/exe")" = "$folder/todays-brimsel" ] || Fail "the entry started $(readlink "/proc/$pid/exe")"
kill -TERM "$pid"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && Fail "the program did not end within 10 s"
[ "$(stat -c %Y "$folder/ichi.txt")" -gt "$(date -d 2001-01-02 +%s)" ] || Fail "the program saved no place in its folder"

"$source/scripts/install-desktop" --remove >/dev/null
{ [ ! -e "$entry" ] && [ ! -e "$icon" ]; } || Fail "--remove left the entry or the icon"

# Started at login: the same entry in the session's autostart folder, which an uninstall takes too.
export XDG_CONFIG_HOME=$TestScratch/config
autostart=$XDG_CONFIG_HOME/autostart/todays-brimsel.desktop
"$source/scripts/install-desktop" "$folder" >/dev/null
[ ! -e "$autostart" ] || Fail "an entry to start at login was written unasked"
"$source/scripts/install-desktop" --autostart "$folder" >/dev/null
desktop-file-validate "$autostart" || Fail "the entry to start at login does not validate"
cmp "$entry" "$autostart" || Fail "the entry to start at login is not the menu's"
[ -z "$(find "$XDG_CONFIG_HOME/autostart" "$XDG_DATA_HOME/applications" -name '*.desktop.*')" ] ||
    Fail "a temporary file was left beside the entries"
"$source/scripts/install-desktop" --uninstall >/dev/null
{ [ ! -e "$entry" ] && [ ! -e "$icon" ] && [ ! -e "$autostart" ]; } || Fail "--uninstall left an entry or the icon"
# A percent sign no desktop of GLib's would start: refused with a word, and nothing installed.
percent=$TestScratch/100%
mkdir "$percent"
cp "$program" "$percent/"
"$source/scripts/install-desktop" "$percent" 2>"$TestScratch/refusal" && Fail "a folder with a percent sign was taken"
grep -q "percent sign" "$TestScratch/refusal" || Fail "the refusal does not say why: $(cat "$TestScratch/refusal")"
[ ! -e "$entry" ] || Fail "a refused folder left an entry"

echo "desktop entry validates, starts the program, starts it at login on request and goes again"
