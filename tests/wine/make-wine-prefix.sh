#!/usr/bin/env bash
# Makes a fresh Wine prefix for the tests: make-wine-prefix.sh PREFIX [DPI]
# A Japanese Gothic face stands in for "ＭＳ ゴシック", the screen has DPI dots per inch (96 unless
# given), nothing is fetched or installed from outside, and a wineserver stays up for the tests
# until they end it or it has been idle for a minute.
set -euo pipefail
prefix=$1
dpi=${2:-96}

source "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX=$prefix WINEARCH=win64

if [ -d "$prefix" ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
fi
mkdir -p "$(dirname "$prefix")"

wineboot --init >/dev/null 2>&1
wineserver -w
# The tests fake the date, which would otherwise make Wine think the prefix out of date.
echo disable >"$prefix/.update-timestamp"

registry=$(mktemp --suffix=.reg)
trap 'rm -f "$registry"' EXIT
printf 'Windows Registry Editor Version 5.00\r
\r
[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r
"ＭＳ ゴシック"="IPAGothic"\r
"MS Gothic"="IPAGothic"\r
\r
[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r
"LogPixels"=dword:%08x\r
\r
[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r
"ShowSystray"="N"\r
\r
' "$dpi" | iconv -f UTF-8 -t UTF-16 >"$registry"
wine regedit /S "$registry"
wineserver -w

wineserver -p60 </dev/null >/dev/null 2>&1
# Wine's own background processes start with the first program and live as long as the server:
# start them here, away from the output of the tests.
wine cmd /c exit </dev/null >/dev/null 2>&1
