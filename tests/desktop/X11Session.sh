# shellcheck shell=bash
# Sourced, not run: it sets no shell options, which stay the caller's.
# For the desktop tests: a private X server with a window manager, ended with everything the
# test started when the test ends, whichever way it ends (its EXIT trap).

TestStarted=()
TestScratch=$(mktemp -d)

# Ends the programs first and the X server last, so that none of them sees its display vanish.
EndTest() {
    local index
    for ((index = ${#TestStarted[@]} - 1; index >= 0; index--)); do
        kill "${TestStarted[index]}" 2>/dev/null || true
        wait "${TestStarted[index]}" 2>/dev/null || true
    done
    rm -rf "$TestScratch"
}
trap EndTest EXIT

Fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a display number it picks itself, and openbox on it; exports DISPLAY.
StartX() {
    local displayFile=$TestScratch/display
    # Without -noreset the server resets whenever its last client leaves, and refuses connections
    # meanwhile: each probe below would race the next client.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayFile" >"$TestScratch/xvfb.log" 2>&1 &
    TestStarted+=($!)
    for _ in $(seq 100); do
        [ -s "$displayFile" ] && break
        sleep 0.1
    done
    [ -s "$displayFile" ] || Fail "Xvfb did not start: $(cat "$TestScratch/xvfb.log")"
    DISPLAY=:$(head -1 "$displayFile")
    export DISPLAY
    for _ in $(seq 100); do
        xprop -root >/dev/null 2>&1 && break
        sleep 0.1
    done
    xprop -root >/dev/null || Fail "Xvfb on $DISPLAY takes no connection: $(cat "$TestScratch/xvfb.log")"
    openbox --sm-disable >"$TestScratch/openbox.log" 2>&1 &
    TestStarted+=($!)
    # Openbox loses a window that maps while it still starts up: wait until it answers a request
    # to change the desktop, which it only takes once it runs.
    for _ in $(seq 100); do
        xdotool set_desktop 1 2>/dev/null || true
        [ "$(xdotool get_desktop 2>/dev/null)" = 1 ] && break
        sleep 0.1
    done
    [ "$(xdotool get_desktop 2>/dev/null)" = 1 ] ||
        Fail "openbox did not start on $DISPLAY: $(cat "$TestScratch/openbox.log" "$TestScratch/xvfb.log")"
    xdotool set_desktop 0
    for _ in $(seq 100); do
        [ "$(xdotool get_desktop)" = 0 ] && break
        sleep 0.1
    done
    export XDG_RUNTIME_DIR=$TestScratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # A test that brings a session bus of its own keeps it; any other gets an address where no bus
    # listens, since without one Qt's D-Bus library autolaunches a daemon that outlives the test.
    export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$XDG_RUNTIME_DIR/no-session-bus}
}

# Prints the id of the first mapped window named NAME, waiting up to SECONDS (10 unless given) for
# it to show.
WaitForWindow() {
    local name=$1 seconds=${2:-10} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    Fail "no window named \"$name\" showed within $seconds s"
}

# Waits up to 10 s for process PID, a child of the test, to end, and sets ExitStatus to its status.
# shellcheck disable=SC2034 # ExitStatus is the test's to read
WaitForExit() {
    local pid=$1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && Fail "process $pid did not end within 10 s"
    ExitStatus=0
    wait "$pid" || ExitStatus=$?
}

# Starts a program in the background as if today were DATE, from noon on, and sets ProgramPid:
# `StartOnDate 2009-10-10 folder/todays-brimsel`.
StartOnDate() {
    local date=$1 library
    shift
    # The machine's own architecture's, where another's (i386, beside wine32) may stand too.
    library=/usr/lib/$(uname -m)-linux-gnu/faketime/libfaketime.so.1
    [ -f "$library" ] || Fail "libfaketime is not installed"
    env LD_PRELOAD="$library" FAKETIME="@$date 12:00:00" "$@" &
    ProgramPid=$!
    TestStarted+=("$ProgramPid")
}
