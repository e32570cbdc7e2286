#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both recognition drills as a learner meets them: open the drill from the
# main window, Start, take the hint (the katakana drill first says "si"),
# answer with the button the hint turned red, and watch the picture, the
# clock and the counters change on screen.  Then a wrong answer to the next
# kana, and the review its key opens shows that kana missed; F9 opens the
# Progress window over the drill, and its Close closes it; Exit closes the
# review with the drill.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib-review.sh"
e2e_start "$1"
read -r MAIN_X MAIN_Y _ <<<"$(e2e_geometry "$E2E_MAIN")"
MARK=$(e2e_look_colour mark)

# Client places of the drill's controls.
START_X=44;  START_Y=308
EXIT_X=124;  EXIT_Y=308
HINT_X=84;   HINT_Y=344
PANEL=153x137+8+24
PICTURE_X=20; PICTURE_Y=36        # inside the picture, near its corner
TIME=133x13+20+271
WRONG=81x25+49+169
HINTS=81x25+49+201
RIGHT=81x25+49+233
GRID=187x351+174+6                # the 46 answer buttons

# A region of the drill window, moved to where the window is on screen.
at() {
    local size=${1%%+*} rest=${1#*+}
    echo "$size+$((WX + ${rest%%+*}))+$((WY + ${rest#*+}))"
}
click_at() { e2e_click $((WX + $1)) $((WY + $2)); }

# The screen point of the first pixel in the answer grid in the hint's red,
# or nothing when no button is red.
red_in_grid() {
    "$E2E_CONVERT" "$E2E_DIR/$1.png" -crop "$(at $GRID)" +repage \
        -fuzz 12% -fill '#FF0000' -opaque "$MARK" txt:- |
        awk -F'[,: ]+' '/#FF0000/ && !found { print $1, $2; found = 1 }'
}

# Clicks the hint button; the katakana drill first shows the "si" box, which
# must belong to the drill and leave no button red until it is answered.
take_hint() {
    local twin=$1 id=$2 box
    click_at $HINT_X $HINT_Y
    [ "$twin" = katakana ] || return 0
    e2e_poll 5 bash -c "xdotool search --onlyvisible --name '^Torvelin$' | grep -vx '$E2E_MAIN'" \
        || e2e_fail "katakana: the hint showed no message box"
    box=$(xdotool search --onlyvisible --name '^Torvelin$' | grep -vx "$E2E_MAIN" | head -n 1)
    e2e_expect_transient "$box" "$id"
    sleep 0.3
    e2e_shot "$twin-4-asked" >/dev/null
    [ -z "$(red_in_grid "$twin-4-asked")" ] || e2e_fail "katakana: the button turned red before the box went"
    e2e_key Return
    e2e_poll 5 bash -c "! xdotool search --onlyvisible --name '^Torvelin$' | grep -qx '$box'" \
        || e2e_fail "katakana: the message box did not go"
}

drill() {
    local twin=$1 button_y=$2 title=$3 place=$4 size=$5 review_title=$6 script=$7

    e2e_log "$twin: open from the main window"
    e2e_click $((MAIN_X + 84)) $((MAIN_Y + button_y))
    local id
    id=$(e2e_wait_window "^$title")
    e2e_expect_geometry "$id" "$place $size"
    e2e_expect_transient "$id" "$E2E_MAIN"
    read -r WX WY _ <<<"$(e2e_geometry "$id")"
    e2e_shot "$twin-1-opened" >/dev/null
    # The romaji of the answer buttons stand in the caption colour.
    local strokes
    strokes=$(e2e_count_colour "$twin-1-opened" "$(at $GRID)" "$(e2e_look_colour caption)" 12)
    [ "$strokes" -gt 500 ] || e2e_fail "$twin: only $strokes pixels of caption colour in the answer grid"

    e2e_log "$twin: Start"
    click_at $START_X $START_Y
    e2e_shot "$twin-2-started" >/dev/null
    e2e_regions_differ "$twin-1-opened" "$twin-2-started" "$(at $PANEL)" \
        || e2e_fail "$twin: Start showed no kana"
    e2e_expect_pixel "$twin-2-started" $((WX + PICTURE_X)) $((WY + PICTURE_Y)) "#FFFFFF" 8
    # The clock ticks once a second.
    local tries=0
    until e2e_shot "$twin-3-ticked" >/dev/null &&
        e2e_regions_differ "$twin-2-started" "$twin-3-ticked" "$(at $TIME)"; do
        tries=$((tries + 1))
        [ "$tries" -lt 20 ] || e2e_fail "$twin: the clock did not move"
        sleep 0.25
    done
    [ -z "$(red_in_grid "$twin-3-ticked")" ] || e2e_fail "$twin: a button is red before the hint"

    e2e_log "$twin: take the hint"
    take_hint "$twin" "$id"
    e2e_shot "$twin-5-hinted" >/dev/null
    e2e_regions_differ "$twin-3-ticked" "$twin-5-hinted" "$(at $HINTS)" \
        || e2e_fail "$twin: the hint counter did not move"
    local red
    red=$(red_in_grid "$twin-5-hinted")
    [ -n "$red" ] || e2e_fail "$twin: the hint turned no button red"

    # The red pixel lies in one button's cell of the grid; click its middle.
    local rx=${red% *} ry=${red#* }
    local column=$(((rx + 174 - 176 + 4) / 32)) row=$(((ry + 6 - 8 + 4) / 32))
    e2e_log "$twin: answer with the red button (row $row, column $column)"
    click_at $((176 + 32 * column + 12)) $((8 + 32 * row + 12))
    e2e_shot "$twin-6-answered" >/dev/null
    e2e_regions_differ "$twin-5-hinted" "$twin-6-answered" "$(at $RIGHT)" \
        || e2e_fail "$twin: the right counter did not move"
    [ -z "$(red_in_grid "$twin-6-answered")" ] || e2e_fail "$twin: the answered button stayed red"
    e2e_regions_differ "$twin-5-hinted" "$twin-6-answered" "$(at 153x19+8+335)" \
        || e2e_fail "$twin: the hint button did not come back for the new kana"

    # The counters stand in their colours.
    e2e_expect_pixel "$twin-6-answered" $((WX + 52)) $((WY + 181)) "#FF0000" 8
    e2e_expect_pixel "$twin-6-answered" $((WX + 52)) $((WY + 213)) "#FFFF00" 8
    e2e_expect_pixel "$twin-6-answered" $((WX + 52)) $((WY + 245)) "#008040" 8
    # Wrong was never clicked: its panel is as it was before Start.
    e2e_regions_differ "$twin-1-opened" "$twin-6-answered" "$(at $WRONG)" \
        && e2e_fail "$twin: the wrong counter moved"

    e2e_log "$twin: the hint for the next kana, then a wrong answer"
    take_hint "$twin" "$id"
    e2e_shot "$twin-7-hinted" >/dev/null
    red=$(red_in_grid "$twin-7-hinted")
    [ -n "$red" ] || e2e_fail "$twin: the second hint turned no button red"
    rx=${red% *}; ry=${red#* }
    column=$(((rx + 174 - 176 + 4) / 32)); row=$(((ry + 6 - 8 + 4) / 32))
    local missed wrong_column=0
    missed=$(review_kana_index "$row" "$column")
    [ "$missed" -eq 0 ] && wrong_column=1
    click_at $((176 + 32 * wrong_column + 12)) $((8 + 12))
    e2e_shot "$twin-8-missed" >/dev/null
    e2e_regions_differ "$twin-7-hinted" "$twin-8-missed" "$(at $WRONG)" \
        || e2e_fail "$twin: the wrong counter did not move"

    e2e_log "$twin: the review's key shows kana $missed missed"
    e2e_key F2
    local review
    review=$(e2e_wait_window "^$review_title\$")
    e2e_expect_transient "$review" "$id"
    review_expect_miss "$review" "$twin-9-review" "$script" "$missed"

    e2e_log "$twin: F9, from the review, opens the Progress window over the drill"
    e2e_key F9
    local progress px py pw ph
    progress=$(e2e_wait_window '^Progress$')
    e2e_expect_transient "$progress" "$id"
    e2e_log "$twin: the Progress window's Close closes it"
    read -r px py pw ph <<<"$(e2e_geometry "$progress")"
    # Close stands at the right end of the window's bottom line.
    e2e_click $((px + pw - 52)) $((py + ph - 23))
    e2e_wait_gone '^Progress$'

    e2e_log "$twin: Exit, which closes the review too"
    click_at $EXIT_X $EXIT_Y
    e2e_wait_gone "^$title"
    e2e_wait_gone "^$review_title\$"
}

drill hiragana 64 SimpleHiraModeFrm "289 122" "367 360" "Hiragana Review" hira
drill katakana 120 SimpleKataModeFrm "360 176" "367 359" "Katakana Review" kata

e2e_done
