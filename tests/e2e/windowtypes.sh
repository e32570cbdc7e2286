#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the windows tell the window manager they allow, and where the keys go
# when the window a modal one blocks is given the focus.  A table window and
# a drill are typed normal windows (a dialog type makes metacity withhold
# maximise and xfwm4 minimise), stay transient for the main window, may be
# resized from their laid-out least size, and ask for minimise and maximise
# in their Motif hints; under openbox the window manager offers them both.
# Then the focus is put on the blocked main window, as sway does on a click:
# the drill takes it back, and the letters typed next answer in the drill.
# A key held down answers once.
source "$(dirname "$0")/lib.sh"

# The Motif functions a window asks for, as words.
motif_functions() {
    local hints flags functions
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$hints" ] || { echo "all"; return; }
    IFS=, read -r flags functions _ <<<"$hints"
    # Without the functions flag the window manager's defaults hold; with
    # MWM_FUNC_ALL set, the bits listed are the ones taken away.
    (( (flags & 1) == 0 )) && { echo "all"; return; }
    (( functions & 1 )) && functions=$(( ~functions & 0x3e ))
    local words=""
    (( functions & 0x02 )) && words+=" resize"
    (( functions & 0x08 )) && words+=" minimise"
    (( functions & 0x10 )) && words+=" maximise"
    echo "${words# }"
}

check_window() {
    local id=$1 name=$2 type
    e2e_expect_transient "$id" "$E2E_MAIN"
    type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE | sed -n 's/.*= //p' | cut -d, -f1)
    [ "$type" = _NET_WM_WINDOW_TYPE_NORMAL ] || e2e_fail "$name: typed '$type' first, not a normal window"
    xprop -id "$id" WM_NORMAL_HINTS | grep -q 'program specified minimum size' \
        || e2e_fail "$name: no least size in WM_NORMAL_HINTS"
    ! xprop -id "$id" WM_NORMAL_HINTS | grep -q 'program specified maximum size' \
        || e2e_fail "$name: WM_NORMAL_HINTS caps its size: $(xprop -id "$id" WM_NORMAL_HINTS | tr '\n' ' ')"
    local functions
    functions=$(motif_functions "$id")
    for wanted in resize minimise maximise; do
        [ "$functions" = all ] || [[ " $functions " == *" $wanted "* ]] \
            || e2e_fail "$name: its Motif hints allow only '$functions', no $wanted"
    done
    if [ "$E2E_WM" = openbox ]; then
        local actions
        actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
        for wanted in _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_RESIZE; do
            [[ "$actions" == *"$wanted"* ]] || e2e_fail "$name: openbox offers no $wanted: $actions"
        done
    fi
    e2e_log "$name: $type, Motif functions: $functions"
}

# The window that holds the X input focus.
focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

exe=$1
restart() {
    e2e_terminate
    e2e_start_app "$exe"
}

e2e_start "$exe"

# The hiragana table from the keyboard: four Tabs on from Simple Hiragana,
# which holds the focus, then Return on the Tables button and on the menu's
# first item.
xdotool windowfocus --sync "$E2E_MAIN" 2>/dev/null || true
for _ in 1 2 3 4; do e2e_key Tab; done
e2e_key Return
sleep 0.3
e2e_key Return
check_window "$(e2e_wait_window '^Visualizzazione Tabelle$')" table

restart
xdotool windowfocus --sync "$E2E_MAIN" 2>/dev/null || true
e2e_key Return
drill=$(e2e_wait_window '^SimpleHiraModeFrm$')
check_window "$drill" drill

# Start, then the focus to the main window the drill blocks.
e2e_poll 5 focus_is "$drill" || e2e_fail "the drill did not take the focus when it opened"
e2e_key F5
sleep 0.3
read -r WX WY _ <<<"$(e2e_geometry "$drill")"
COUNTERS="81x89+$((WX + 49))+$((WY + 169))"
e2e_shot started >/dev/null
xdotool windowfocus "$E2E_MAIN"
e2e_poll 5 focus_is "$drill" \
    || e2e_fail "the focus stayed on the blocked main window ($(xdotool getwindowfocus), not $drill)"
# A vowel answers at once, right or wrong: one counter moves.
e2e_type a
sleep 0.3
e2e_shot typed >/dev/null
e2e_regions_differ started typed "$COUNTERS" || e2e_fail "the letter typed after the focus came back did not reach the drill"

# A held key answers once, whatever the X server repeats meanwhile: the
# counters stand still from the first stroke of "a" to the end of a 1.5 s
# hold, the server repeating it from half a second on.
e2e_key F5
sleep 0.3
xdotool keydown a
sleep 0.25
e2e_shot pressed >/dev/null
sleep 1.5
e2e_shot held >/dev/null
xdotool keyup a
! e2e_regions_differ pressed held "$COUNTERS" || e2e_fail "a key held for 1.5 s answered more than once"

# Under xfwm4 a drill and its review minimise on their own: the main window
# stays, looks usable, and a click or a key in it brings the drill and the
# review back, as a modal window comes back elsewhere.  (openbox minimises
# the main window with them.)
if [ "$E2E_WM" = xfwm4 ]; then
    viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
    hidden() { ! viewable "$1"; }
    read -r MX MY MW MH <<<"$(e2e_geometry "$E2E_MAIN" | tr 'x+' '  ')"
    e2e_key F2
    review=$(e2e_wait_window ' Review$')
    # xfwm4 minimises the modal drill only while another window holds the
    # focus, as the review does when it opens.
    for press in click key; do
        xdotool windowfocus "$review" 2>/dev/null || true
        sleep 0.3
        xdotool windowminimize "$drill"
        e2e_poll 5 hidden "$drill" || e2e_fail "the window manager did not minimise the drill"
        e2e_poll 5 hidden "$review" || e2e_fail "the review stayed when its drill was minimised"
        if [ $press = click ]; then
            e2e_click $((MX + MW / 2)) $((MY + MH - 10))
        else
            xdotool windowfocus "$E2E_MAIN" 2>/dev/null || true
            sleep 0.3
            e2e_key space
        fi
        e2e_poll 5 viewable "$drill" || e2e_fail "a $press in the blocked main window left the drill minimised"
        e2e_poll 5 viewable "$review" || e2e_fail "a $press in the blocked main window left the review minimised"
        e2e_poll 5 focus_is "$drill" || e2e_fail "the drill brought back by a $press did not take the focus"
        e2e_log "a $press in the main window brought the minimised drill and its review back"
    done
fi

e2e_done
