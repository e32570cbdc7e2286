#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The monkey from outside: a seeded random walk of real X input against the
# real program under a window manager (openbox).  Each step clicks somewhere
# in one of the program's windows, types, presses Tab, Return, Escape or
# Space, asks a window to close as the close box does, minimises or restores
# one, or now and then destroys a child window on the X server as a crashing
# window manager would.  After every step it checks from outside:
#
#   - the program runs (ending with status 0 is fine after the main window
#     was closed or its Exit pressed: the walk starts it again);
#   - it has written nothing: no Qt warning, no sanitizer report;
#   - at most one window stands modally over the main window;
#   - resident memory (RssAnon) stays under a bound;
# and every tenth step, that a child window closes within a second when asked.
#
#   bash xmonkey.sh PROGRAM TORVELIN-XCLOSE
#   TORVELIN_XMONKEY_SEED=7        the seed (default: from the clock, printed)
#   TORVELIN_XMONKEY_STEPS=500     steps to take (default: no limit)
#   TORVELIN_XMONKEY_SECONDS=60    or a time limit (default 60 without STEPS)
#   TORVELIN_XMONKEY_RSS_MB=200    the bound on RssAnon
#
# A failure prints the seed and the step count that replay the walk.
E2E_WM=openbox
source "$(dirname "$0")/lib.sh"

exe=$1
xclose=$2
[ -x "$xclose" ] || e2e_fail "no torvelin-xclose at $xclose"
seed=${TORVELIN_XMONKEY_SEED:-$(($(date +%s) % 100000))}
steps=${TORVELIN_XMONKEY_STEPS:-0}
seconds=${TORVELIN_XMONKEY_SECONDS:-$([ "$steps" -gt 0 ] && echo 0 || echo 60)}
rss_bound_kb=$((${TORVELIN_XMONKEY_RSS_MB:-200} * 1024))
RANDOM=$seed

step=0
starts=0
fail() {
    e2e_log "seed $seed failed at step $step: $*"
    e2e_log "replay: TORVELIN_XMONKEY_SEED=$seed TORVELIN_XMONKEY_STEPS=$step bash $0 $exe $xclose"
    e2e_log "the program wrote: $(tail -n 20 "$E2E_DIR/app.log" 2>/dev/null)"
    exit 1
}

pick() { echo $((RANDOM % $1)); }

# The program's windows on screen, the main window first.
program_windows() { xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null || true; }
children() { program_windows | grep -vx "$E2E_MAIN" || true; }
# Windows that the program made transient for the main window: the ones that
# stand modally over it.
modal_over_main() {
    local id count=0
    for id in $(children); do
        xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -qi "window id # $(printf '0x%x' "$E2E_MAIN")\$" \
            && count=$((count + 1))
    done
    echo "$count"
}
random_window() {
    local list
    mapfile -t list < <(program_windows)
    [ "${#list[@]}" -gt 0 ] && echo "${list[$(pick "${#list[@]}")]}"
}
random_child() {
    local list
    mapfile -t list < <(children)
    [ "${#list[@]}" -gt 0 ] && echo "${list[$(pick "${#list[@]}")]}"
}

start_program() {
    starts=$((starts + 1))
    e2e_start_app "$exe"
}

# --- the steps -----------------------------------------------------------
click_somewhere() {
    local id x y w h
    id=$(random_window) || return 0
    read -r x y w h <<<"$(e2e_geometry "$id" 2>/dev/null)" || return 0
    [ "${w:-0}" -gt 0 ] && [ "${h:-0}" -gt 0 ] || return 0
    xdotool mousemove $((x + $(pick "$w"))) $((y + $(pick "$h"))) click 1
}
letters=(a i u e o k s t n h m y r w f c)
type_something() {
    local text= n
    for ((n = $(pick 4) + 1; n > 0; n--)); do text+=${letters[$(pick ${#letters[@]})]}; done
    xdotool type --delay 5 "$text"
}
keys=(Tab Return Escape space Tab shift+Tab)
press_key() { xdotool key "${keys[$(pick ${#keys[@]})]}"; }
# Mostly to a child: closing the main window ends the program.
close_request() {
    local id
    if [ "$(pick 10)" -eq 0 ]; then id=$E2E_MAIN; else id=$(random_child) || return 0; fi
    "$xclose" "$id" 2>/dev/null || true
}
minimise_or_restore() {
    local id
    id=$(random_window) || return 0
    if [ "$(pick 2)" -eq 0 ]; then
        xdotool windowminimize "$id" 2>/dev/null || true
    else
        xdotool windowactivate "$id" 2>/dev/null || true
    fi
}
restore_all() {
    local id
    for id in $(xdotool search --pid "$E2E_APP_PID" 2>/dev/null); do
        xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'Iconic' && xdotool windowactivate "$id" 2>/dev/null
    done
    return 0
}
destroy_child() {
    local id
    id=$(random_child) || return 0
    xdotool windowclose "$id" 2>/dev/null || true
}

take_step() {
    local roll
    roll=$(pick 100)
    if [ "$roll" -lt 45 ]; then click_somewhere
    elif [ "$roll" -lt 60 ]; then type_something
    elif [ "$roll" -lt 78 ]; then press_key
    elif [ "$roll" -lt 88 ]; then close_request
    elif [ "$roll" -lt 96 ]; then minimise_or_restore
    else destroy_child
    fi
}

# --- the checks ----------------------------------------------------------
# Qt and the sanitizers write only when something is wrong; the one line Qt
# writes on a machine without a runtime folder is no fault of ours.
check_quiet() {
    if grep -v '^QStandardPaths: XDG_RUNTIME_DIR not set' "$E2E_DIR/app.log" | grep -q .; then
        fail "the program wrote to its output"
    fi
}

check_running() {
    kill -0 "$E2E_APP_PID" 2>/dev/null && return 0
    local status=0
    wait "$E2E_APP_PID" || status=$?
    E2E_APP_PID=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    check_quiet
    # The main window was closed, as a user may: start again.
    start_program
}

check_modal() {
    local count
    count=$(modal_over_main)
    [ "$count" -le 1 ] || fail "$count windows stand modally over the main window"
}

check_memory() {
    local rss
    rss=$(awk '/^RssAnon:/ {print $2}' "/proc/$E2E_APP_PID/status" 2>/dev/null || echo 0)
    [ "${rss:-0}" -le "$rss_bound_kb" ] || fail "RssAnon is $rss kB, above $rss_bound_kb kB"
}

# A child asked to close closes within a second (the innermost first: a box
# over a drill blocks the drill).
check_answers() {
    local id tries
    restore_all
    while id=$(children | tail -n 1) && [ -n "$id" ]; do
        "$xclose" "$id" 2>/dev/null || true
        tries=20
        while xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; do
            tries=$((tries - 1))
            [ "$tries" -gt 0 ] || fail "window $id did not close within a second of a close request"
            sleep 0.05
        done
        check_running
    done
}

e2e_start_x
start_program
e2e_log "seed $seed"
began=$(date +%s)
while :; do
    [ "$steps" -gt 0 ] && [ "$step" -ge "$steps" ] && break
    [ "$seconds" -gt 0 ] && [ $(($(date +%s) - began)) -ge "$seconds" ] && break
    step=$((step + 1))
    take_step
    sleep 0.05
    check_running
    check_quiet
    check_modal
    check_memory
    [ $((step % 10)) -ne 0 ] || check_answers
done
e2e_log "seed $seed: $step steps in $(($(date +%s) - began)) s, $starts start(s) of the program, RssAnon at the end $(awk '/^RssAnon:/ {print $2}' "/proc/$E2E_APP_PID/status") kB"
e2e_done
