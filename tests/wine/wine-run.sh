#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Runs a Windows program of the tests in a prefix made by make-wine-prefix.sh, with its exit status:
# wine-run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX=$1
shift
# Wine updates a prefix whose stamp differs from its own files' time, which a faked clock moves,
# and the start that updates it fails to make its window: the tests' prefixes are never updated.
if [ "$(head -c 7 "$WINEPREFIX/.update-timestamp" 2>/dev/null)" != disable ]; then
    echo "wine-run.sh: the prefix $WINEPREFIX may be updated at a start: its .update-timestamp does not say \"disable\"" >&2
    exit 1
fi
# A program that opens windows opens them on the prefix's desktop display, when none is given.
if [ -z "${DISPLAY:-}" ] && [ -s "$WINEPREFIX.desktop/display" ]; then
    DISPLAY=:$(head -n 1 "$WINEPREFIX.desktop/display")
    export DISPLAY
fi
exec wine "$@"
