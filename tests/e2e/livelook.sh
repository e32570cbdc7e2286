#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop themed with qt6ct changes its colour scheme while a drill is
# open: light to dark, dark to another dark, and back.  qt6ct applies a new
# scheme a few seconds after its settings change; after each change the
# drill's counters must still be red, yellow and green, and the wallpaper
# must have followed the scheme.
#
# With E2E_LIVE_SHOTS=FOLDER the drill before and after each change is also
# saved there (the README's pictures of a live switch).
source "$(dirname "$0")/lib.sh"

WRONG_AT="89 181"; HINT_AT="89 213"; RIGHT_AT="89 245"   # in the counters, clear of their text
FIELD_AT="3 300"                                        # bare wallpaper left of Start
PANEL_AT="15 30"                                        # the picture's panel, in the scheme's window colour

# Points qt6ct at a scheme the way its configuration tool does: a new file
# renamed over the old one, which the folder qt6ct watches sees arrive.
use_scheme() {
    export XDG_CONFIG_HOME="$E2E_DIR/config"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf.new" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/$1.conf
custom_palette=true
style=Fusion
standard_dialogs=default
icon_theme=
CONF
    mv "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf.new" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

drill_pixel() {
    local x y
    read -r x y <<<"$2"
    e2e_pixel "$1" $((WX + x)) $((WY + y))
}

# The scheme's window colour, as #RRGGBB: the tenth of its active colours.
window_colour() {
    sed -n 's/^active_colors=//p' "/usr/share/qt6ct/colors/$1.conf" | cut -d, -f11 | tr -d ' #' |
        awk '{ print "#" toupper(substr($0, 3)) }'
}

panel_is() {
    e2e_shot arriving >/dev/null
    e2e_colour_near "$(drill_pixel arriving "$PANEL_AT")" "$1" 8
}

# The drill once the scheme has arrived (its panel takes the scheme's window
# colour): the wallpaper's field in the look's colour, and the counters in
# theirs.
expect_drill() {
    local name=$1 scheme=$2 field=$3 panel
    panel=$(window_colour "$scheme")
    e2e_poll 10 panel_is "$panel" || e2e_fail "$name: the panel is $(drill_pixel arriving "$PANEL_AT"), not $panel"
    sleep 0.5
    e2e_shot "$name" >/dev/null
    e2e_colour_near "$(drill_pixel "$name" "$FIELD_AT")" "$field" 8 \
        || e2e_fail "$name: the wallpaper's field is $(drill_pixel "$name" "$FIELD_AT"), not $field"
    local pixel
    for pixel in "Wrong:$WRONG_AT:#FF0000" "Hint:$HINT_AT:#FFFF00" "Right:$RIGHT_AT:#008040"; do
        IFS=: read -r counter at colour <<<"$pixel"
        e2e_colour_near "$(drill_pixel "$name" "$at")" "$colour" 8 \
            || e2e_fail "$name: the $counter counter is $(drill_pixel "$name" "$at"), not $colour"
    done
    if [ -n "${E2E_LIVE_SHOTS:-}" ]; then
        mkdir -p "$E2E_LIVE_SHOTS"
        "$E2E_CONVERT" "$E2E_DIR/$name.png" -crop "${WW}x${WH}+$WX+$WY" +repage "$E2E_LIVE_SHOTS/$name.png"
    fi
}

e2e_start_x
use_scheme simple
export QT_QPA_PLATFORMTHEME=qt6ct
e2e_start_app "$1"
read -r MAIN_X MAIN_Y _ <<<"$(e2e_geometry "$E2E_MAIN")"
e2e_click $((MAIN_X + 84)) $((MAIN_Y + 64))
id=$(e2e_wait_window '^SimpleHiraModeFrm')
read -r WX WY WW WH <<<"$(e2e_geometry "$id")"

light_field=$(E2E_LOOK= e2e_look_colour field)
dark_field=$(E2E_LOOK=dark e2e_look_colour field)
expect_drill 1-simple simple "$light_field"
for step in 2-darker:darker:$dark_field 3-waves:waves:$dark_field 4-darker:darker:$dark_field 5-simple:simple:$light_field; do
    IFS=: read -r name scheme field <<<"$step"
    e2e_log "switch to $scheme with the drill open"
    use_scheme "$scheme"
    expect_drill "$name" "$scheme" "$field"
done
e2e_done
