#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Maximising under a real window manager (openbox): the main window and a
# table window offer the maximise function, fill the screen with their tiled
# picture when maximised, and come back to their laid-out size on restore.
E2E_WM=${E2E_WM:-openbox}
source "$(dirname "$0")/lib.sh"
[ "$E2E_WM" = openbox ] || e2e_fail "maximising needs a window manager"
command -v wmctrl >/dev/null || e2e_fail "wmctrl is not installed (scripts/packages.txt lists it)"

client_size() { e2e_geometry "$1" | cut -d' ' -f3,4; }
wider_than() { local w; w=$(client_size "$1" | cut -d' ' -f1); [ "$w" -gt "$2" ]; }
size_is() { [ "$(client_size "$1")" = "$2" ]; }

# Maximises the window, checks that its picture repeats with the tile's
# period across the larger client area, and restores it.
check_maximise() {
    local id=$1 name=$2 width=$3 height=$4 tile_w=$5 tile_h=$6 x y
    xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE_HORZ \
        || e2e_fail "$name: the window manager offers no maximise"
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    e2e_poll 10 wider_than "$id" 900 || e2e_fail "$name: maximising left it at $(client_size "$id")"
    sleep 0.5
    e2e_shot "$name-maximised" >/dev/null
    read -r x y _ _ <<<"$(e2e_geometry "$id")"
    # A patch two tiles in equals the patch one tile to its left and the one
    # a tile above it, all three beyond the laid-out controls.
    local px=$((x + 2 * tile_w + 20)) py=$((y + 2 * tile_h + 20))
    "$E2E_CONVERT" "$E2E_DIR/$name-maximised.png" -crop "80x80+$px+$py" +repage "$E2E_DIR/$name-patch.png"
    "$E2E_CONVERT" "$E2E_DIR/$name-maximised.png" -crop "80x80+$((px - tile_w))+$py" +repage "$E2E_DIR/$name-left.png"
    "$E2E_CONVERT" "$E2E_DIR/$name-maximised.png" -crop "80x80+$px+$((py - tile_h))" +repage "$E2E_DIR/$name-above.png"
    for other in left above; do
        local ae
        ae=$(compare -metric AE "$E2E_DIR/$name-patch.png" "$E2E_DIR/$name-$other.png" null: 2>&1 || true)
        [ "$ae" = 0 ] || e2e_fail "$name: the maximised picture does not repeat ($ae pixels differ from the tile $other)"
    done
    wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
    e2e_poll 10 size_is "$id" "$width $height" || e2e_fail "$name: restored to $(client_size "$id"), not $width $height"
}

e2e_start "$1"
check_maximise "$E2E_MAIN" main 303 232 300 300

# The Tables button from the keyboard (four Tabs on from Simple Hiragana,
# which holds the focus), then its first item: the hiragana table.
xdotool windowactivate --sync "$E2E_MAIN" 2>/dev/null || true
for _ in 1 2 3 4; do e2e_key Tab; done
e2e_key Return
sleep 0.3
e2e_key Return
table=$(e2e_wait_window '^Visualizzazione Tabelle$')
e2e_poll 10 size_is "$table" "443 292" || e2e_fail "the table opened at $(client_size "$table")"
check_maximise "$table" table 443 292 443 292

e2e_done
