#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Writing window on a real X server: opened from the Tables menu's item
# below the separator, switched to Trace by its key, and あ's three strokes
# dragged with the mouse are judged right one by one until the kana is
# complete (each snaps to the model in ink); then, in a fresh window, stroke
# 2 dragged first is refused (it fades in red, and nothing is inked).
source "$(dirname "$0")/lib.sh"

exe=$1

# あ's strokes in the model's 109-unit square, every third point of the
# stroke data.
strokes=(
    "31,33 33,34 35,35 37,35 39,35 41,35 43,34 45,34 47,34 49,34 51,33 53,33 55,33 57,32 59,32 60,32 62,31 64,31 66,30 68,30 70,30 72,30"
    "50,18 51,21 51,24 50,28 49,31 49,35 48,38 48,42 47,45 47,49 47,52 46,56 46,59 46,63 46,66 46,70 46,73 46,77 46,80 47,84 48,87 49,90"
    "66,44 65,53 61,62 56,70 50,77 43,84 36,89 27,86 25,77 27,68 34,61 41,56 50,53 59,51 69,50 78,53 85,59 88,68 87,77 83,85 75,91 67,94"
)
ink="#202020"
guide="#E2A0A0"

open_writing() {
    read -r main_x main_y _ <<<"$(e2e_geometry "$E2E_MAIN")"
    # Tables, then from the end of its menu (Progress, Write Katakana) up to
    # "Write Hiragana".
    e2e_click $((main_x + 200 + 44)) $((main_y + 64 + 12))
    e2e_key Up Up Up Return
    writing=$(e2e_wait_window '^Write the Kana$')
    read -r win_x win_y win_w win_h <<<"$(e2e_geometry "$writing")"
    # The pointer on the window, so its keys reach it; T traces.
    xdotool mousemove --sync $((win_x + 5)) $((win_y + win_h / 2))
    e2e_key t
    sleep 0.3
    # The practice square is where its horizontal guide line runs, edge to
    # edge across the middle of the card.
    local shot box
    shot=$(e2e_shot writing-open)
    box=$("$E2E_CONVERT" "$shot" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage -fuzz 6% \
        -fill black +opaque "$guide" -trim -format '%w %h %X %Y' info:)
    read -r sq_w line_h sq_x line_y <<<"$box"
    sq_x=$((win_x + ${sq_x#+})); sq_y=$((win_y + ${line_y#+} - sq_w / 2))
    e2e_log "practice square ${sq_w} wide at $sq_x,$sq_y"
    [ "$sq_w" -ge 200 ] && [ "$line_h" -le 2 ] || e2e_fail "no practice square found in the window: $box"
    square="${sq_w}x${sq_w}+${sq_x}+${sq_y}"
}

# Drags a stroke given in model points across the square.
drag() {
    local first=1 point x y
    for point in $1; do
        x=$((sq_x + ${point%,*} * sq_w / 109)); y=$((sq_y + ${point#*,} * sq_w / 109))
        xdotool mousemove "$x" "$y"
        if [ "$first" = 1 ]; then xdotool mousedown 1; first=0; fi
        sleep 0.01
    done
    xdotool mouseup 1
    sleep 0.2
}

count() { e2e_count_colour "$1" "$square" "$2" 8; }
# Pixels of the square plainly red (redder than the guide lines), however
# far a refused stroke has faded on the white card.
count_red() {
    "$E2E_CONVERT" "$E2E_DIR/$1.png" -crop "$square" +repage -fx 'r - g > 0.3 ? 1 : 0' \
        -format '%[fx:int(w*h*mean+0.5)]' info:
}

# --- あ traced whole --------------------------------------------------------
e2e_start "$exe"
open_writing
for s in 0 1 2; do
    drag "${strokes[$s]}"
done
e2e_shot writing-complete >/dev/null
inked=$(count writing-complete "$ink")
red=$(count_red writing-complete)
e2e_log "complete: $inked ink pixels, $red red"
# Three strokes in ink cover well over a tenth of the card; nothing refused.
[ "$inked" -ge $((sq_w * sq_w / 12)) ] || e2e_fail "あ is not complete: only $inked ink pixels"
[ "$red" -le 20 ] || e2e_fail "a stroke of あ was refused: $red red pixels"

# --- stroke 2 first ------------------------------------------------------------
e2e_terminate
xdotool mousemove 0 0
e2e_start_app "$exe"
open_writing
drag "${strokes[1]}"
e2e_shot writing-refused >/dev/null
inked=$(count writing-refused "$ink")
red=$(count_red writing-refused)
e2e_log "stroke 2 first: $inked ink pixels, $red red"
[ "$red" -ge 200 ] || e2e_fail "stroke 2 drawn first was not refused: $red red pixels"
[ "$inked" -le 20 ] || e2e_fail "stroke 2 drawn first was kept: $inked ink pixels"

e2e_done
