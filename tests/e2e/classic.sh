#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Classic Mode from the learner's side: open it from the main window, set a
# play time of 8 s, press Play, watch the first card come about a second
# later, its gauge grow and its romaji appear; then press Stop while the next
# card fills and see the pictures go blank at once and nothing more happen.
source "$(dirname "$0")/lib.sh"

# Screen positions (no window manager: a client area is where the program
# puts it).  The main window's client is at 212,135, Classic Mode's at 223,230.
CLASSIC_BUTTON="296 323"  # "Classic Mode", client 24,176 121x25
PLAY_TIME_FIELD="290 380" # QTime, client 48,139 57x22
PLAY_BUTTON="515 362"     # BGioca, client 264,122 57x20
STOP_BUTTON="515 387"     # BStop, client 264,147 57x20
HIRA_PICTURE="60x60+264+239"
KATA_PICTURE="60x60+483+239"
ROMAJI_TEXT="69x17+369+288"   # inside the edit's frame
GAUGE_INSIDE="127x47+344+351" # inside the gauge's border

now_ms() { echo $(($(date +%s%N) / 1000000)); }
black_in_gauge() { e2e_count_colour "$1" "$GAUGE_INSIDE" "#000000" 20; }

# True once the region of a fresh screenshot differs from (or, with "same",
# equals) the region of the given one.
shot_differs() { e2e_shot poll >/dev/null; e2e_regions_differ "$1" poll "$2"; }
shot_same() { e2e_shot poll >/dev/null; ! e2e_regions_differ "$1" poll "$2"; }

e2e_start "$1"
# shellcheck disable=SC2086
e2e_click $CLASSIC_BUTTON
classic=$(e2e_wait_window '^Torvelin - Classic Mode$')
e2e_expect_geometry "$classic" "223 230 358 184"

# Opened stopped: both pictures blank, the romaji empty, the gauge at 0 %.
e2e_shot opened >/dev/null
e2e_expect_pixel opened 268 269 "#C0C0C0" 24 # the silver band of "empty"
e2e_expect_pixel opened 487 269 "#C0C0C0" 24
empty_gauge=$(black_in_gauge opened)

# shellcheck disable=SC2086
e2e_click $PLAY_TIME_FIELD
e2e_key ctrl+a
e2e_type 8

started=$(now_ms)
# shellcheck disable=SC2086
e2e_click $PLAY_BUTTON
e2e_shot after-play >/dev/null
e2e_regions_differ opened after-play "$HIRA_PICTURE" && e2e_fail "a card came at once on Play"

e2e_poll 6 shot_differs opened "$HIRA_PICTURE" || e2e_fail "no card came after Play"
waited=$(($(now_ms) - started))
e2e_log "the first card came after $waited ms"
[ "$waited" -ge 900 ] || e2e_fail "the first card came after $waited ms, not about 1 s"
e2e_regions_differ opened poll "$KATA_PICTURE" || e2e_fail "the katakana of the card is not drawn"

# The gauge grows while the card fills, and the romaji waits for the fill.
previous=$empty_gauge
for n in 1 2 3; do
    sleep 0.4
    e2e_shot "fill-$n" >/dev/null
    black=$(black_in_gauge "fill-$n")
    e2e_log "gauge, shot $n: $black black pixels"
    [ "$black" -gt "$previous" ] || e2e_fail "the gauge did not grow in shot fill-$n ($black after $previous)"
    previous=$black
done
e2e_regions_differ opened fill-3 "$ROMAJI_TEXT" && e2e_fail "the romaji came before the fill ended"

e2e_poll 12 shot_differs opened "$ROMAJI_TEXT" || e2e_fail "the romaji was not revealed"
e2e_shot revealed >/dev/null
full=$(black_in_gauge revealed)
[ "$full" -gt $((127 * 47 * 9 / 10)) ] || e2e_fail "the gauge is not full at the reveal ($full black pixels)"

# The next card clears the romaji as it begins; Stop during its fill blanks
# the pictures at once.
e2e_poll 6 shot_same opened "$ROMAJI_TEXT" || e2e_fail "no second card came"
# shellcheck disable=SC2086
e2e_click $STOP_BUTTON
e2e_shot stopped >/dev/null
for region in "$HIRA_PICTURE" "$KATA_PICTURE" "$ROMAJI_TEXT"; do
    e2e_regions_differ opened stopped "$region" && e2e_fail "Stop did not blank $region at once"
done
stopped_gauge=$(black_in_gauge stopped)
[ "$stopped_gauge" -lt "$full" ] || e2e_fail "the second card's gauge was already full at Stop"

# Past the time of the reveal (8 s) and of the card after (10 s): nothing
# has changed.
sleep 10.5
e2e_shot later >/dev/null
for region in "$HIRA_PICTURE" "$KATA_PICTURE" "$ROMAJI_TEXT" "$GAUGE_INSIDE"; do
    e2e_regions_differ stopped later "$region" && e2e_fail "$region changed after Stop"
done

e2e_done
