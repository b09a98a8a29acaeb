#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The program at a scale factor of 1.5 on a real X server: the client area grows to 318 by 250
# device pixels (the half pixel going down), the window stands where the position file says in
# twips, and what it saves after a move is still twips.
#   HighDpiX11Test.sh PROGRAM DATA_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/X11Session.sh"
program=$1
data=$2

folder=$TestScratch/program
mkdir "$folder"
cp "$program" "$data/nittei.txt" "$folder/"
printf '1500\r\n3000\r\n' >"$folder/ichi.txt"

StartX
QT_SCALE_FACTOR=1.5 StartOnDate 2009-05-01 "$folder/todays-brimsel"
window=$(WaitForWindow "Today's Brimsel 2009")
read -r width height < <(xwininfo -id "$window" | awk -F': *' '/Width/ {w=$2} /Height/ {h=$2} END {print w, h}')
[ "$width" -eq 318 ] || Fail "client area is $width pixels wide, not 318"
[ "$height" -eq 250 ] || Fail "client area is $height pixels high, not 250"

# The frame's top-left corner is the window's place: 1500 and 3000 twips are 100 and 200 pixels,
# 150 and 300 device pixels.
frame=$(xwininfo -children -id "$window" | awk '/Parent window id/ {print $4}')
read -r left top < <(xwininfo -id "$frame" | awk -F': *' '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2} END {print x, y}')
{ [ "$left" -eq 300 ] && [ "$top" -eq 150 ]; } || Fail "window stands at ($left, $top), not (300, 150)"

# Moved to (450, 225) device pixels: (300, 150) pixels, 4500 and 2250 twips.
xdotool windowmove "$frame" 450 225
for _ in $(seq 50); do
    read -r left top < <(xwininfo -id "$frame" | awk -F': *' '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2} END {print x, y}')
    [ "$left" -eq 450 ] && [ "$top" -eq 225 ] && break
    sleep 0.1
done
{ [ "$left" -eq 450 ] && [ "$top" -eq 225 ]; } || Fail "window did not move to (450, 225) but to ($left, $top)"
# The window manager has moved the frame; give the program a moment to hear of it.
sleep 1
kill -TERM "$ProgramPid"
WaitForExit "$ProgramPid"
[ "$ExitStatus" -eq 0 ] || Fail "program ended with status $ExitStatus"
saved=$(od -An -c "$folder/ichi.txt" | tr -s ' \n' ' ')
[ "$saved" = ' 2 2 5 0 \r \n 4 5 0 0 \r \n ' ] || Fail "position file holds$saved, not 2250 and 4500 twips"
echo "client area ${width} x ${height}, place kept in twips"
