#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Makes a fresh Wine prefix for the tests and starts its desktop:
# make-wine-prefix.sh PREFIX [DPI [WIDTHxHEIGHT | per-program]]
# A Japanese Gothic face stands in for "ＭＳ ゴシック", the screen has DPI dots per inch (96 unless
# given) and the size given (1024x768 unless given), and nothing is fetched or installed from
# outside. With "per-program" the prefix gets no desktop of its own: each program starts one on
# its own display, so it sees that display's monitors, and the prefix's server and services end
# with the program. Wine makes a monitor of each of the X server's outputs: the monitors that RandR makes
# of parts of one output (xrandr --setmonitor) it does not see, and its desktop process drops
# them, so two monitors side by side are one wide screen here. The prefix's wineserver and its
# desktop process (explorer, on an X server of its own) stay up for the tests, whatever display
# each test runs its programs on, until end-wine-prefix.sh PREFIX ends them.
set -euo pipefail
prefix=$1
dpi=${2:-96}
size=${3:-1024x768}
here=$(dirname "$0")

source "$here/wine-environment.sh"
export WINEPREFIX=$prefix WINEARCH=win64

"$here/end-wine-prefix.sh" "$prefix"
rm -rf "$prefix" "$prefix.desktop"
mkdir -p "$prefix.desktop"

wineboot --init >/dev/null 2>&1
wineserver -w
# The tests fake the date, which would otherwise make Wine think the prefix out of date.
echo disable >"$prefix/.update-timestamp"

registry=$prefix.desktop/settings.reg
printf 'Windows Registry Editor Version 5.00\r
\r
[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r
"ＭＳ ゴシック"="IPAGothic"\r
"MS Gothic"="IPAGothic"\r
\r
[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r
"LogPixels"=dword:%08x\r
\r
' "$dpi" | iconv -f UTF-8 -t UTF-16 >"$registry"
wine regedit /S "$registry" </dev/null >/dev/null 2>&1
wineserver -w
[ "$size" = per-program ] && exit 0

# The desktop process sets up the screens for every program of the prefix, and a program cannot
# open a window without it: give it a display that lives as long as the prefix is in use, the
# size of the tests' own.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -dpi "$dpi" 3>"$prefix.desktop/display" \
    </dev/null >"$prefix.desktop/xvfb.log" 2>&1 &
echo $! >"$prefix.desktop/xvfb.pid"
for _ in $(seq 150); do
    [ -s "$prefix.desktop/display" ] && break
    sleep 0.1
done
[ -s "$prefix.desktop/display" ] || { echo "Xvfb did not start: see $prefix.desktop/xvfb.log" >&2; exit 1; }

wineserver -p </dev/null >/dev/null 2>&1
DISPLAY=:$(head -n 1 "$prefix.desktop/display") setsid wine explorer.exe /desktop \
    </dev/null >/dev/null 2>&1 &
# Wine's background processes start with the first program: start them here too, away from the
# tests' output, and wait until they are up.
wine cmd /c exit </dev/null >/dev/null 2>&1
# Nothing above may have made the prefix one that Wine updates (see wine-run.sh).
[ "$(cat "$prefix/.update-timestamp")" = disable ] || { echo "the prefix $prefix would be updated at a start" >&2; exit 1; }
