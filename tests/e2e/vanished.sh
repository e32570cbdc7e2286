#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window destroyed on the X server by another program (xdotool windowclose,
# as a crashing window manager or a kill tool does) ends its modal loop: the
# window below answers again, and the program goes on without a warning.
# Tried on a drill, on the About box, and on the katakana hint's "si" box
# that runs modally over the drill.
source "$(dirname "$0")/lib.sh"

exe=$1
xclose=$2
[ -x "$xclose" ] || e2e_fail "no torvelin-xclose at $xclose"
main_x=212
main_y=135

click_main_button() { e2e_click $((main_x + $1 + $3 / 2)) $((main_y + $2 + $4 / 2)); }
destroy() { xdotool windowclose "$1" || e2e_fail "could not destroy window $1"; }
count_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# The main window answers: Search opens from it and closes again.
expect_main_answers() {
    local search
    click_main_button 200 32 89 25
    search=$(e2e_wait_window '^Search Mode$')
    "$xclose" "$search"
    e2e_wait_gone '^Search Mode$'
}

e2e_start "$exe"

click_main_button 24 40 121 49
destroy "$(e2e_wait_window '^SimpleHiraModeFrm$')"
e2e_wait_gone '^SimpleHiraModeFrm$'
expect_main_answers

click_main_button 200 160 89 25
destroy "$(e2e_wait_window '^About$')"
e2e_wait_gone '^About$'
expect_main_answers

# The "si" box has the application's name, as the main window has.
click_main_button 24 96 121 49
drill=$(e2e_wait_window '^SimpleKataModeFrm$')
e2e_click $((360 + 8 + 36)) $((176 + 296 + 12))   # Start
e2e_click $((360 + 8 + 76)) $((176 + 335 + 9))    # Read the Right Result
e2e_poll 10 test "$(count_named '^Torvelin$')" -eq 2 || e2e_fail "the si box did not appear"
box=$(xdotool search --onlyvisible --name '^Torvelin$' | grep -vx "$E2E_MAIN" | head -n 1)
destroy "$box"
e2e_poll 10 test "$(count_named '^Torvelin$')" -eq 1 || e2e_fail "the si box is still there"
# The drill answers again: a close request closes it.
"$xclose" "$drill"
e2e_wait_gone '^SimpleKataModeFrm$'
expect_main_answers

kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
if grep -v '^QStandardPaths: XDG_RUNTIME_DIR' "$E2E_DIR/app.log" | grep -q .; then
    e2e_fail "the program wrote: $(cat "$E2E_DIR/app.log")"
fi
"$xclose" "$E2E_MAIN"
e2e_expect_exit 0
e2e_done
