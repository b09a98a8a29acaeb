#!/usr/bin/env bash
# Runs a Windows program of the tests in a prefix made by make-wine-prefix.sh, with its exit status:
# wine-run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX=$1
shift
# A program that opens windows opens them on the prefix's desktop display, when none is given.
if [ -z "${DISPLAY:-}" ] && [ -s "$WINEPREFIX.desktop/display" ]; then
    export DISPLAY=:$(head -n 1 "$WINEPREFIX.desktop/display")
fi
exec wine "$@"
