#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Search: typing "ka" shows both glyphs in the ka row's rose red, "kar" the
# blank picture.  Tables: each item of the Tables menu opens a window whose
# client area is its picture, centred on the 1024 x 768 screen; dismissing the
# menu opens nothing.
#
# With no window manager the windows have no close box, so each scenario
# starts the program afresh.
source "$(dirname "$0")/lib.sh"

exe=$1
# Where the main window's client area is on screen.
main_origin() { read -r main_x main_y _ <<<"$(e2e_geometry "$E2E_MAIN")"; }

restart() {
    e2e_terminate
    # Off the buttons: a click waits for the pointer to move, so it must not
    # already stand where the next click goes.
    xdotool mousemove 0 0
    e2e_start_app "$exe"
    main_origin
}

# Clicks the centre of a main-window button given by its client rectangle.
click_main_button() { e2e_click $((main_x + $1 + $3 / 2)) $((main_y + $2 + $4 / 2)); }

# Fails unless at least $min pixels of a region are near a colour (at most
# $max when given).
expect_colour_count() {
    local shot=$1 geometry=$2 colour=$3 fuzz=$4 min=$5 max=${6:-} count
    count=$(e2e_count_colour "$shot" "$geometry" "$colour" "$fuzz")
    e2e_log "$shot $geometry: $count pixels near $colour"
    [ "$count" -ge "$min" ] || e2e_fail "$shot: only $count pixels near $colour in $geometry, expected at least $min"
    [ -z "$max" ] || [ "$count" -le "$max" ] \
        || e2e_fail "$shot: $count pixels near $colour in $geometry, expected at most $max"
}

e2e_start "$exe"
main_origin

# --- Search --------------------------------------------------------------
click_main_button 200 32 89 25
search=$(e2e_wait_window '^Search Mode$')
# 228 x 117 outside a 4-pixel sizing border and a 19-pixel caption.
e2e_expect_geometry "$search" "272 139 220 90"
e2e_expect_transient "$search" "$E2E_MAIN"
read -r search_x search_y _ <<<"$(e2e_geometry "$search")"
hira_frame="60x60+$((search_x + 80 + 1))+$((search_y + 8 + 1))"
kata_frame="60x60+$((search_x + 152 + 2))+$((search_y + 8 + 1))"
e2e_shot search-open >/dev/null
for frame in "$hira_frame" "$kata_frame"; do
    expect_colour_count search-open "$frame" "#C10000" 12 150
done

# The edit has the focus; keys go to the window under the pointer.
xdotool mousemove --sync $((search_x + 16 + 20)) $((search_y + 40 + 10))
e2e_type "ka"
e2e_shot search-ka >/dev/null
for frame in "$hira_frame" "$kata_frame"; do
    expect_colour_count search-ka "$frame" "#B54151" 12 100
    expect_colour_count search-ka "$frame" "#C10000" 6 0 5
done

e2e_type "r"
e2e_shot search-kar >/dev/null
for frame in "$hira_frame" "$kata_frame"; do
    expect_colour_count search-kar "$frame" "#B54151" 6 0 5
    # The blank picture: its red stroke and its silver band.
    expect_colour_count search-kar "$frame" "#C10000" 12 150
    expect_colour_count search-kar "$frame" "#C0C0C0" 2 300
done

# --- Tables --------------------------------------------------------------
# Chooses the n-th item of the Tables menu with the keyboard.
open_table() {
    local n=$1 k
    click_main_button 200 64 89 25
    sleep 0.3
    for ((k = 0; k < n; k++)); do e2e_key Down; done
    e2e_key Return
}

check_table() {
    local name=$1 n=$2 width=$3 height=$4 table x y left right top bottom
    restart
    open_table "$n"
    table=$(e2e_wait_window '^Visualizzazione Tabelle$')
    # The outer frame is centred; without a window manager it is the client.
    read -r left right top bottom <<<"$(e2e_frame_extents "$table")"
    e2e_expect_geometry "$table" \
        "$(((1024 - width - left - right) / 2)) $(((768 - height - top - bottom) / 2)) $width $height"
    e2e_expect_transient "$table" "$E2E_MAIN"
    read -r x y _ <<<"$(e2e_geometry "$table")"
    e2e_shot "table-$name" >/dev/null
    # The picture fills the window: black or dark lettering on white, not
    # the plain window colour.
    expect_colour_count "table-$name" "${width}x${height}+$x+$y" "#FFFFFF" 2 $((width * height / 2))
    expect_colour_count "table-$name" "${width}x${height}+$x+$y" "#000000" 40 2000
}

check_table hiragana 1 443 292
check_table katakana 2 443 291
check_table dakuon 3 343 220

# Dismissing the menu opens nothing; the main window still answers.
restart
click_main_button 200 64 89 25
sleep 0.3
e2e_shot tables-menu >/dev/null
e2e_key Escape
sleep 0.5
if e2e_find_window '^Visualizzazione Tabelle$' >/dev/null; then
    e2e_fail "dismissing the Tables menu opened a table window"
fi
click_main_button 200 32 89 25
e2e_wait_window '^Search Mode$' >/dev/null

e2e_done
