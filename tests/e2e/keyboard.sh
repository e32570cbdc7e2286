#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program with the keyboard alone: open "Simple Hiragana", which holds
# the focus from the start, with Space, start the drill with F5, take the
# hint with "?", type the romaji of the button the hint marked and watch the
# Right counter move; take the hint for the next kana, type a wrong answer
# and open the review with F2, which shows that kana as missed; leave with
# Tab and Space, which closes the review too, then open Classic Mode the same
# way, play one card with Ctrl+P and stop with Ctrl+S.  The mouse stays in a
# corner all along.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib-review.sh"
e2e_start "$1"

# Places within the windows' client areas; where the areas are on screen is
# read from the windows, so that a window manager's frames change nothing.

# The drill's answer grid and its captions, row by row, column by column.
GRID=187x351+174+6
CAPTIONS=(
    "a i u e o" "ka ki ku ke ko" "sa shi su se so" "ta chi tsu te to"
    "na ni nu ne no" "ha hi fu he ho" "ma mi mu me mo" "ya - yu - yo"
    "ra ri ru re ro" "wa - - - wo" "n")

# A region of a window's client area, moved to where the area is on screen.
in_window() {
    local x y size=${2%%+*} rest=${2#*+}
    read -r x y <<<"$(e2e_origin "$1")"
    echo "$size+$((x + ${rest%%+*}))+$((y + ${rest#*+}))"
}
in_main() { in_window "$E2E_MAIN" "$1"; }
in_drill() { in_window "$DRILL" "$1"; }
in_classic() { in_window "$CLASSIC" "$1"; }
shot_differs() { e2e_shot poll >/dev/null; e2e_regions_differ "$1" poll "$2"; }
shot_same() { e2e_shot poll >/dev/null; ! e2e_regions_differ "$1" poll "$2"; }

# The grid point of the first pixel in the hint's red, or nothing.
red_in_grid() {
    local mark
    mark=$(e2e_look_colour mark)
    "$E2E_CONVERT" "$E2E_DIR/$1.png" -crop "$(in_drill $GRID)" +repage \
        -fuzz 12% -fill "$mark" -opaque "$mark" txt:- |
        awk -F'[,: ]+' -v mark="$mark" '$0 ~ mark && !found { print $1, $2; found = 1 }'
}

# Takes the hint with "?" (the screenshot before it given) and prints the row
# and the column of the button it marked red.
hint_marks() {
    local before=$1 shot=$2 red rx ry
    e2e_key question
    e2e_poll 5 shot_differs "$before" "$(in_drill 81x25+49+201)" || e2e_fail "? took no hint"
    e2e_shot "$shot" >/dev/null
    red=$(red_in_grid "$shot")
    [ -n "$red" ] || e2e_fail "the hint marked no button red"
    rx=${red% *}; ry=${red#* }
    echo "$(((ry + 6 - 8 + 4) / 32)) $(((rx + 174 - 176 + 4) / 32))"
}

xdotool mousemove --sync 1020 760
# Without a window manager nobody gives the main window the keyboard, at the
# start or back from a window it opened; do it as one would.  The windows it
# opens take the keyboard themselves.
give_focus() { xdotool windowfocus --sync "$1"; sleep 0.15; }
give_focus "$E2E_MAIN"

e2e_log "main window: Space opens Simple Hiragana, which has the focus from the start"
e2e_key space
DRILL=$(e2e_wait_window '^SimpleHiraModeFrm')
e2e_shot drill-1-opened >/dev/null

e2e_log "drill: F5 starts"
e2e_key F5
e2e_poll 5 shot_differs drill-1-opened "$(in_drill 153x137+8+24)" || e2e_fail "F5 showed no kana"
e2e_shot drill-2-started >/dev/null
[ -z "$(red_in_grid drill-2-started)" ] || e2e_fail "a button is red before the hint"

e2e_log "drill: ? takes the hint"
cell=$(hint_marks drill-2-started drill-3-hinted)
read -r row column <<<"$cell"
read -r -a row_captions <<<"${CAPTIONS[$row]}"
answer=${row_captions[$column]}
e2e_log "drill: type '$answer', the caption the hint marked (row $row, column $column)"
e2e_type "$answer"
# "n" is also the start of the na row: Return gives it.
[ "$answer" = n ] && e2e_key Return
e2e_poll 5 shot_differs drill-3-hinted "$(in_drill 81x25+49+233)" || e2e_fail "the Right counter did not move"
e2e_shot drill-4-answered >/dev/null
e2e_regions_differ drill-3-hinted drill-4-answered "$(in_drill 81x25+49+169)" \
    && e2e_fail "the Wrong counter moved"

e2e_log "drill: ? again, for the kana now on display"
cell=$(hint_marks drill-4-answered drill-5-hinted)
read -r row column <<<"$cell"
missed=$(review_kana_index "$row" "$column")
wrong=a; [ "$missed" -eq 0 ] && wrong=i
e2e_log "drill: type '$wrong', a wrong answer for kana $missed (row $row, column $column)"
e2e_type "$wrong"
e2e_poll 5 shot_differs drill-5-hinted "$(in_drill 81x25+49+169)" || e2e_fail "the Wrong counter did not move"

e2e_log "drill: F2 opens the review, which shows the miss"
e2e_key F2
REVIEW=$(e2e_wait_window '^Hiragana Review$')
e2e_expect_transient "$REVIEW" "$DRILL"
review_expect_miss "$REVIEW" review-1-opened hira "$missed"
give_focus "$DRILL"

e2e_log "drill: Tab to Exit, then Space"
e2e_key Tab
e2e_key space
e2e_wait_gone '^SimpleHiraModeFrm'
e2e_wait_gone '^Hiragana Review$'
give_focus "$E2E_MAIN"

e2e_log "main window: Tab twice to Classic Mode, then Return"
e2e_key Tab
e2e_key Tab
e2e_key Return
CLASSIC=$(e2e_wait_window '^Torvelin - Classic Mode$')
e2e_shot classic-1-opened >/dev/null

e2e_log "Classic Mode: Ctrl+P plays"
e2e_key ctrl+p
e2e_poll 10 shot_differs classic-1-opened "$(in_classic 60x60+41+9)" || e2e_fail "Ctrl+P brought no card"
e2e_poll 10 shot_differs classic-1-opened "$(in_classic 69x17+146+58)" || e2e_fail "the card revealed no romaji"

e2e_log "Classic Mode: Ctrl+S stops"
e2e_key ctrl+s
e2e_poll 5 shot_same classic-1-opened "$(in_classic 60x60+41+9)" \
    || e2e_fail "Ctrl+S left the card on screen"

e2e_done
