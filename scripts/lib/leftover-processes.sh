# shellcheck shell=bash
# Sourced, not run: it sets no shell options, which stay the caller's.
# Marks every process that a run starts, and finds those of them that outlive it: a test that
# leaves a process behind (an X server, a session bus, a wineserver) is a fault, and enough of
# them use up what the machine has for every later run.
#
#   mark_processes                 before the run: exports the mark that each child inherits (a
#                                  test that gives its program an environment of its own passes
#                                  the mark on)
#   check_no_leftover_processes    after it: waits up to 20 s for marked processes to end, then
#                                  lists those that still run and returns 1
#   end_without_leftovers          as an EXIT trap: the run's status, or 1 where it left any

mark_processes() {
    BRIMSEL_RUN_MARK="$$-$(date +%s%N)"
    export BRIMSEL_RUN_MARK
}

# The ids of the running processes that carry this run's mark, but for the caller's own.
marked_processes() {
    local entry pid
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
        { tr '\0' '\n' <"$entry/environ"; } 2>/dev/null | grep -qx "BRIMSEL_RUN_MARK=$BRIMSEL_RUN_MARK" &&
            echo "$pid"
    done
    return 0
}

check_no_leftover_processes() {
    local left
    for _ in $(seq 40); do
        left=$(marked_processes)
        [ -z "$left" ] && return 0
        sleep 0.5
    done
    echo "These processes that the run started still run after it:" >&2
    # shellcheck disable=SC2086 # one id a word
    ps -o pid,ppid,etime,args -p "$(echo $left | tr ' ' ',')" >&2 || true
    return 1
}

end_without_leftovers() {
    local status=$?
    check_no_leftover_processes || status=1
    exit "$status"
}
