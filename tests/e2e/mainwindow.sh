#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window at its place with its wallpaper, the About box centred and
# closed by Enter (not by Escape), and Exit ending the program cleanly.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_expect_geometry "$E2E_MAIN" "212 135 303 232"

# The 300-pixel tile repeats at x = 300: the wallpaper's leftmost columns show
# again at the right edge, and the field colour fills the bare places.
shot=$(e2e_shot main)
left=$(e2e_pixel main $((212 + 1)) $((135 + 3)))
right=$(e2e_pixel main $((212 + 301)) $((135 + 3)))
[ "$left" = "$right" ] || e2e_fail "the wallpaper does not repeat at x = 300 ($left vs $right)"
field=$(e2e_count_colour main 303x232+212+135 "#E2E7F1" 2)
[ "$field" -gt 20000 ] || e2e_fail "only $field pixels of the wallpaper's field colour"

# About: centred on the 1024 x 768 screen; Escape leaves it open, Enter closes it.
e2e_click $((212 + 244)) $((135 + 172))
about=$(e2e_wait_window '^About$')
e2e_expect_geometry "$about" "$(((1024 - 378) / 2)) $(((768 - 208) / 2)) 378 208"
e2e_shot about >/dev/null
e2e_key Escape
sleep 0.3
e2e_find_window '^About$' >/dev/null || e2e_fail "Escape closed the About box"
e2e_key Return
e2e_wait_gone '^About$'

# Exit ends the program with status 0.
e2e_click $((212 + 244)) $((135 + 204))
e2e_expect_exit 0
e2e_done
