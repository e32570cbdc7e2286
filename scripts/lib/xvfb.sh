# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of our own, for scripts/run on a machine with no display, the
# end-to-end tests (tests/e2e/lib.sh) and the benchmarks (bench/lib.sh).
#
#   xvfb_start 1024x768x24 "$dir/xvfb.log" || fail "$XVFB_ERROR"
#   ...                                   # DISPLAY names the new server
#   xvfb_stop
#
# The server picks its display number itself (-displayfd) and writes it once
# it accepts connections, so there is nothing to poll.  Choosing the number
# here from the lock files in /tmp raced with the server of the run before,
# still going away, and with runs starting at the same moment: the program
# could be sent to a display no server answered on.

XVFB_PID=
XVFB_ERROR=

# Starts Xvfb with one screen of the given geometry, its output going to the
# log, and waits up to 10 s until it is ready: then DISPLAY names it and
# XVFB_PID is its process.  Fails, with the reason in XVFB_ERROR, when the
# server ends or stays silent.
xvfb_start() {
    local screen=$1 log=$2 dir display=
    if ! command -v Xvfb >/dev/null; then
        XVFB_ERROR="Xvfb is not installed (scripts/packages.txt lists xvfb)"
        return 1
    fi
    dir=$(mktemp -d "${TMPDIR:-/tmp}/torvelin-xvfb.XXXXXX")
    mkfifo "$dir/display"
    # -noreset: the server stays as it is when its last client leaves; the
    # tests start the program on it more than once.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" >"$log" 2>&1 &
    XVFB_PID=$!
    # Both ends of the pipe are open once read has opened it; the server's
    # end closes without a word when it fails to start.
    read -r -t 10 display <"$dir/display" || true
    rm -rf "$dir"
    if [ -z "$display" ]; then
        XVFB_ERROR="Xvfb did not start; its log: $log"
        xvfb_stop
        return 1
    fi
    export DISPLAY=":$display"
}

# Ends the server started by xvfb_start, if any, and waits until it is gone.
xvfb_stop() {
    [ -n "$XVFB_PID" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
}
