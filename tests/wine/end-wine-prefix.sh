#!/usr/bin/env bash
# Ends what make-wine-prefix.sh PREFIX started: every process of the prefix, and its desktop's
# X server; then removes the prefix, which the next run makes afresh (with Wine's 32-bit side it
# takes over a gigabyte, and a run makes several).
# Without -e: each step is taken whatever the one before it did, so that nothing is left running.
set -uo pipefail
prefix=$1
if [ -d "$prefix" ]; then
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
    # Until the server has gone: a prefix made anew at once would otherwise meet the old server.
    WINEPREFIX=$prefix wineserver -w 2>/dev/null
fi
if [ -f "$prefix.desktop/xvfb.pid" ]; then
    kill "$(cat "$prefix.desktop/xvfb.pid")" 2>/dev/null
    rm -f "$prefix.desktop/xvfb.pid"
fi
rm -rf "$prefix" "$prefix.desktop"
exit 0
