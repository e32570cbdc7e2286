#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On Wayland: weston nested in an Xvfb of the test's own (its X11 back end:
# the headless one offers no keyboard, and Qt 6.4's Wayland plugin crashes
# drawing an edit's cursor without one), Qt's Wayland platform plugin, and every window opened by the main window's
# own command, shown, pictured and closed again by torvelin-screenshots; then
# the program itself starts and runs.  Nothing may be said on stderr.
#
#   wayland.sh PROGRAM SCREENSHOT-TOOL
source "$(dirname "$0")/lib.sh"

exe=$1
shots_tool=$2
command -v weston >/dev/null || e2e_fail "weston is not installed (scripts/packages.txt lists it)"
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    e2e_fail "Qt's Wayland plugin is missing (scripts/packages.txt lists qt6-wayland)"

export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=wayland-torvelin
e2e_start_x
weston --backend=x11-backend.so --socket="$socket" --idle-time=0 --width=1024 --height=768 \
    >"$E2E_DIR/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null || true; e2e_cleanup' EXIT
e2e_poll 10 test -S "$XDG_RUNTIME_DIR/$socket" || e2e_fail "weston did not start (see $E2E_DIR/weston.log)"

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY
# Under LeakSanitizer, every allocation's stack is read in full from the
# unwind tables rather than from frame pointers, which Mesa's libraries do
# not keep: Qt's Wayland plugin starts Mesa's EGL at the first window, and
# what Mesa leaves at exit must show whose it is to be told from ours
# (tests/sanitizers/lsan.supp).  It makes the sanitized run slower.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    export LSAN_OPTIONS=$LSAN_OPTIONS:fast_unwind_on_malloc=0
fi

# Every window, opened and closed through the main window.
timeout 60 "$shots_tool" "$E2E_DIR/windows" 2>"$E2E_DIR/windows.log" \
    || e2e_fail "opening the windows failed: $(cat "$E2E_DIR/windows.log")"
[ ! -s "$E2E_DIR/windows.log" ] || e2e_fail "the windows said on stderr: $(cat "$E2E_DIR/windows.log")"
for window in main about hiragana-drill katakana-drill classic search hiragana-table katakana-table dakuon-table; do
    [ -s "$E2E_DIR/windows/$window.png" ] || e2e_fail "no picture of the $window window"
done

# The program itself starts and stays up.
"$exe" >"$E2E_DIR/app.log" 2>&1 &
E2E_APP_PID=$!
sleep 3
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended at once: $(cat "$E2E_DIR/app.log")"
[ ! -s "$E2E_DIR/app.log" ] || e2e_fail "the program said on stderr: $(cat "$E2E_DIR/app.log")"
e2e_done
