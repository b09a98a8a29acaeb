#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Starts the 64-bit Windows build under Wine again and again, as the end-to-end tests do (a faked date, a
# display and window manager of each worker's own, one prefix for all), and counts the starts
# that did not show the window cleanly: start-loop.sh PROGRAM STARTS [WORKERS]
# A start is clean where the window shows, no box comes up, Wine reports no error ("err:"), and
# the close that follows ends the program with status 0, which it does only after a save. Each failed start's
# output is kept in the work folder, named after it. Not a test of the suite: a figure, run by hand
# under load.
# Without -e: a start that fails is counted, and the loop goes on.
set -uo pipefail
program=$(realpath "$1")
starts=$2
workers=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/brimsel-start-loop.XXXXXX)
prefix=$work/prefix
faketimes=(/usr/lib/*/faketime/libfaketime.so.1)
faketime=${faketimes[0]}
title="Today's Brimsel 2009"

source "$here/wine-environment.sh"
"$here/make-wine-prefix.sh" "$prefix" || exit 1
started=()
trap '"$here/end-wine-prefix.sh" "$prefix"; [ ${#started[@]} -eq 0 ] || kill "${started[@]}" 2>/dev/null' EXIT

# One worker: its own X server and window manager, and its share of the starts.
Worker() {
    local id=$1 count=$2 display status
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display.$id" </dev/null >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display.$id" ] && break; sleep 0.1; done
    display=:$(head -n 1 "$work/display.$id")
    DISPLAY=$display openbox </dev/null >/dev/null 2>&1 &
    local openbox=$!
    sleep 1
    for n in $(seq "$count"); do
        local folder=$work/w$id
        rm -rf "$folder" && mkdir -p "$folder"
        cp "$program" "$here/../../data/nittei.txt" "$here/../../data/ichi.txt" "$folder/"
        (cd "$folder" && exec env DISPLAY="$display" WINEPREFIX="$prefix" NO_FAKE_STAT=1 \
            FAKETIME="@2009-05-01 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime" \
            WINELOADER=/usr/lib/wine/wine64 /usr/lib/wine/wine64 "$folder/$(basename "$program")" >"$work/out.$id" 2>&1) &
        local wine=$! verdict=clean
        if ! DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
            verdict="no window"
        else
            sleep 0.3
            [ "$(DISPLAY=$display xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 1 ] || verdict="a box"
            DISPLAY=$display wmctrl -c "$title"
        fi
        status=timeout
        for _ in $(seq 200); do
            kill -0 "$wine" 2>/dev/null || { wait "$wine"; status=$?; break; }
            sleep 0.05
        done
        if [ "$status" = timeout ]; then
            kill -9 "$wine" 2>/dev/null
            wait "$wine" 2>/dev/null
        fi
        [ "$verdict" = clean ] && [ "$status" != 0 ] && verdict="exit status $status"
        [ "$verdict" = clean ] && grep -q "err:" "$work/out.$id" && verdict="Wine errors"
        if [ "$verdict" != clean ]; then
            cp "$work/out.$id" "$work/failed.$id.$n.log"
            echo "start $id.$n: $verdict (status $status, see $work/failed.$id.$n.log)"
        fi
        echo "$verdict" >>"$work/verdicts.$id"
    done
    kill "$openbox" "$xvfb" 2>/dev/null
    wait "$openbox" "$xvfb" 2>/dev/null
}

begin=$(date +%s)
for id in $(seq "$workers"); do
    Worker "$id" $(((starts + workers - id) / workers)) &
    started+=($!)
done
wait "${started[@]}"
started=()
total=$(cat "$work"/verdicts.* | wc -l)
clean=$(grep -c '^clean$' "$work"/verdicts.* | awk -F: '{s += $2} END {print s}')
echo "$clean of $total starts clean in $(($(date +%s) - begin)) s, $workers at a time (outputs in $work)"
[ "$clean" -eq "$total" ]
