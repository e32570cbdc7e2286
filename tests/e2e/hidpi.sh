#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a 200 % display: a 2048 x 1536 screen and
# QT_SCALE_FACTOR=2.  Every window opens at twice its layout's place and
# size in screen pixels, and what it shows from the artwork is the
# double-size picture pixel for pixel (the wallpaper, a kana in Search, a
# table), never the single-size one blown up.  The screenshots of the main
# window, a drill, Classic Mode, Search and a table stay in the artifacts;
# main-window.png is the one docs/artwork.md shows (docs/screenshots/main@2x.png).
E2E_SCREEN=2048x1536x24
source "$(dirname "$0")/lib.sh"
export QT_SCALE_FACTOR=2

exe=$1
resources=$(cd "$(dirname "$0")/../../resources" && pwd)

# Layout figures, in the windows' own pixels; the screen has twice as many.
main_x=212
main_y=135
s() { echo $((2 * $1)); }

# Screen point of a client point of a window at (x, y) in layout pixels.
click_client() { e2e_click $(s $(($1 + $3))) $(s $(($2 + $4))); }
click_main() { click_client $main_x $main_y "$1" "$2"; }

restart() {
    e2e_terminate
    xdotool mousemove 0 0
    e2e_start_app "$exe"
}

# Number of pixels that differ between a region of a screenshot and a
# picture (which may first be put on white), both given as ImageMagick
# arguments.
differing_pixels() {
    local shot=$1 region=$2; shift 2
    "$E2E_CONVERT" "$E2E_DIR/$shot.png" -crop "$region" +repage \( "$@" \) \
        -metric AE -compare -format '%[distortion]' info:
}

# Fails unless the region shows the double-size picture exactly, and logs
# how far the single-size one blown up would be from it.
expect_sharp() {
    local shot=$1 region=$2 sharp=$3 single=$4 size=${2%%+*} off blown
    off=$(differing_pixels "$shot" "$region" -size "$size" xc:white "$sharp" -composite)
    blown=$(differing_pixels "$shot" "$region" -size "$size" xc:white \( "$single" -scale 200% \) -composite)
    e2e_log "$shot $region: $off pixels off the double-size picture, $blown off the single-size one blown up"
    [ "$off" -eq 0 ] || e2e_fail "$shot: $region is not the double-size $(basename "$sharp")"
    [ "$blown" -gt 0 ] || e2e_fail "$shot: the check cannot tell the two sizes apart"
}

e2e_start "$exe"

# --- Main window ---------------------------------------------------------
e2e_expect_geometry "$E2E_MAIN" "$(s $main_x) $(s $main_y) $(s 303) $(s 232)"
e2e_shot main >/dev/null
"$E2E_CONVERT" "$E2E_DIR/main.png" -crop "$(s 303)x$(s 232)+$(s $main_x)+$(s $main_y)" +repage \
    "$E2E_DIR/main-window.png"
# Between the two groups of buttons only the wallpaper shows: layout pixels
# 165 to 187 across, 30 to 219 down, the same part of the tile.
expect_sharp main "$(s 23)x$(s 190)+$(s $((main_x + 165)))+$(s $((main_y + 30)))" \
    "$resources/bitmaps/SFONDO@2x.bmp[$(s 23)x$(s 190)+$(s 165)+$(s 30)]" \
    "$resources/bitmaps/SFONDO.bmp[23x190+165+30]"

# --- Hiragana drill ------------------------------------------------------
click_main 84 64
drill=$(e2e_wait_window '^SimpleHiraModeFrm$')
e2e_expect_geometry "$drill" "$(s 289) $(s 122) $(s 367) $(s 360)"
click_client 289 122 44 308 # Start
e2e_shot drill >/dev/null
# The kana covers the panel's caption: the picture is on white.
e2e_expect_pixel drill $(s $((289 + 8 + 9 + 4))) $(s $((122 + 24 + 9 + 4))) "#FFFFFF" 8
click_client 289 122 124 308 # Exit
e2e_wait_gone '^SimpleHiraModeFrm$'

# --- Classic Mode --------------------------------------------------------
click_main 84 188
classic=$(e2e_wait_window '^Torvelin - Classic Mode$')
e2e_expect_geometry "$classic" "$(s 223) $(s 230) $(s 358) $(s 184)"
click_client 223 230 292 132 # Play
# The first card comes a second after Play and covers the blank picture's
# red stroke.
hira_frame="$(s 60)x$(s 60)+$(s $((223 + 41)))+$(s $((230 + 9)))"
card_shown() {
    e2e_shot classic >/dev/null
    [ "$(e2e_count_colour classic "$hira_frame" "#C10000" 12)" -lt 50 ]
}
e2e_poll 5 card_shown || e2e_fail "Classic Mode showed no card"

# --- Search --------------------------------------------------------------
restart
click_main 244 44
search=$(e2e_wait_window '^Search Mode$')
e2e_expect_geometry "$search" "$(s 272) $(s 139) $(s 220) $(s 90)"
xdotool mousemove --sync $(s $((272 + 36))) $(s $((139 + 50)))
e2e_type "ka"
e2e_shot search >/dev/null
expect_sharp search "$(s 60)x$(s 60)+$(s $((272 + 81)))+$(s $((139 + 9)))" \
    "$resources/kana/hira/05@2x.png" "$resources/kana/hira/05.png"
expect_sharp search "$(s 60)x$(s 60)+$(s $((272 + 154)))+$(s $((139 + 9)))" \
    "$resources/kana/kata/05@2x.png" "$resources/kana/kata/05.png"

# --- Hiragana table ------------------------------------------------------
restart
click_main 244 76
sleep 0.3
e2e_key Down
e2e_key Return
table=$(e2e_wait_window '^Visualizzazione Tabelle$')
# Centred on the screen of 1024 x 768 layout pixels.
table_x=$(((1024 - 443) / 2))
table_y=$(((768 - 292) / 2))
e2e_expect_geometry "$table" "$(s $table_x) $(s $table_y) $(s 443) $(s 292)"
e2e_shot table >/dev/null
expect_sharp table "$(s 443)x$(s 292)+$(s $table_x)+$(s $table_y)" \
    "$resources/bitmaps/HIRATAB@2x.bmp" "$resources/bitmaps/HIRATAB.bmp"

e2e_done
