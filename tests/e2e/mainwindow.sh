#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window at its place with its wallpaper and legible captions, the
# About box's frame centred and the box closed by Enter (not by Escape), and
# Exit ending the program cleanly.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_expect_geometry "$E2E_MAIN" "212 135 303 232"
read -r MX MY _ <<<"$(e2e_geometry "$E2E_MAIN")"

# The 300-pixel tile repeats at x = 300: the wallpaper's leftmost columns show
# again at the right edge, and the field colour fills the bare places.
e2e_shot main >/dev/null
left=$(e2e_pixel main $((MX + 1)) $((MY + 3)))
right=$(e2e_pixel main $((MX + 301)) $((MY + 3)))
[ "$left" = "$right" ] || e2e_fail "the wallpaper does not repeat at x = 300 ($left vs $right)"
field=$(e2e_count_colour main "303x232+$MX+$MY" "$(e2e_look_colour field)" 2)
[ "$field" -gt 20000 ] || e2e_fail "only $field pixels of the wallpaper's field colour"

# The captions stand in the look's caption colour: "Learn Mode" and the
# "Search" button's caption are written in it.
caption=$(e2e_look_colour caption)
for region in "70x13+$((MX + 46))+$((MY + 8))" "50x25+$((MX + 236))+$((MY + 32))"; do
    strokes=$(e2e_count_colour main "$region" "$caption" 12)
    [ "$strokes" -gt 25 ] || e2e_fail "only $strokes pixels of caption colour in $region"
done

# About: its outer frame centred on the 1024 x 768 screen; Escape leaves it
# open, Enter closes it.
e2e_click $((MX + 244)) $((MY + 172))
about=$(e2e_wait_window '^About$')
read -r left right top bottom <<<"$(e2e_frame_extents "$about")"
e2e_expect_geometry "$about" \
    "$(((1024 - 378 - left - right) / 2)) $(((768 - 208 - top - bottom) / 2)) 378 208"
e2e_expect_transient "$about" "$E2E_MAIN"
e2e_shot about >/dev/null
e2e_key Escape
sleep 0.3
e2e_find_window '^About$' >/dev/null || e2e_fail "Escape closed the About box"
e2e_key Return
e2e_wait_gone '^About$'

# Exit ends the program with status 0.
e2e_click $((MX + 244)) $((MY + 204))
e2e_expect_exit 0
e2e_done
