#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Classic Mode from the learner's side: open it from the main window, set a
# play time of 8 s, press Play, watch the first card come about a second
# later, its gauge grow and its romaji appear; then press Stop while the next
# card fills and see the pictures go blank at once and nothing more happen.
source "$(dirname "$0")/lib.sh"

# Client places: the "Classic Mode" button of the main window, then Classic
# Mode's controls (the window opens at 223,230, its frame's corner).
CLASSIC_BUTTON="84 188"   # "Classic Mode", client 24,176 121x25
PLAY_TIME_FIELD="67 150"  # QTime, client 48,139 57x22
PLAY_BUTTON="292 132"     # BGioca, client 264,122 57x20
STOP_BUTTON="292 157"     # BStop, client 264,147 57x20
HIRA_PICTURE="60x60+41+9"
KATA_PICTURE="60x60+260+9"
ROMAJI_TEXT="69x17+146+58"   # inside the edit's frame
GAUGE_INSIDE="127x47+121+121" # inside the gauge's border
SILVER_BANDS="45 39 264 39"   # in the blank pictures' silver band

# A region or a point of Classic Mode, moved to where its client area is on
# screen; a click on a point of the main window or of Classic Mode.
at() {
    local size=${1%%+*} rest=${1#*+}
    echo "$size+$((CX + ${rest%%+*}))+$((CY + ${rest#*+}))"
}
click_main() { e2e_click $((MX + $1)) $((MY + $2)); }
click_classic() { e2e_click $((CX + $1)) $((CY + $2)); }

now_ms() { echo $(($(date +%s%N) / 1000000)); }
black_in_gauge() { e2e_count_colour "$1" "$(at $GAUGE_INSIDE)" "#000000" 20; }

# True once the region of a fresh screenshot differs from (or, with "same",
# equals) the region of the given one.
shot_differs() { e2e_shot poll >/dev/null; e2e_regions_differ "$1" poll "$2"; }
shot_same() { e2e_shot poll >/dev/null; ! e2e_regions_differ "$1" poll "$2"; }

e2e_start "$1"
read -r MX MY _ <<<"$(e2e_geometry "$E2E_MAIN")"
# shellcheck disable=SC2086
click_main $CLASSIC_BUTTON
classic=$(e2e_wait_window '^Torvelin - Classic Mode$')
e2e_expect_geometry "$classic" "223 230 358 184"
e2e_expect_transient "$classic" "$E2E_MAIN"
read -r CX CY _ <<<"$(e2e_geometry "$classic")"
HIRA_PICTURE=$(at $HIRA_PICTURE)
KATA_PICTURE=$(at $KATA_PICTURE)
ROMAJI_TEXT=$(at $ROMAJI_TEXT)

# Opened stopped: both pictures blank, the romaji empty, the gauge at 0 %.
e2e_shot opened >/dev/null
read -r hx hy kx ky <<<"$SILVER_BANDS"
e2e_expect_pixel opened $((CX + hx)) $((CY + hy)) "#C0C0C0" 24
e2e_expect_pixel opened $((CX + kx)) $((CY + ky)) "#C0C0C0" 24
# The labels stand in the caption colour: "Romanji", and "Play time" on the
# group's fill.
caption=$(e2e_look_colour caption)
for region in "58x16+151+32" "52x13+49+126"; do
    strokes=$(e2e_count_colour opened "$(at $region)" "$caption" 12)
    [ "$strokes" -gt 25 ] || e2e_fail "only $strokes pixels of caption colour in $region"
done
empty_gauge=$(black_in_gauge opened)

# shellcheck disable=SC2086
click_classic $PLAY_TIME_FIELD
e2e_key ctrl+a
e2e_type 8

started=$(now_ms)
# shellcheck disable=SC2086
click_classic $PLAY_BUTTON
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
# The shot that saw the romaji: a later one could already show the next card.
cp "$E2E_DIR/poll.png" "$E2E_DIR/revealed.png"
full=$(black_in_gauge revealed)
[ "$full" -gt $((127 * 47 * 9 / 10)) ] || e2e_fail "the gauge is not full at the reveal ($full black pixels)"

# The next card clears the romaji as it begins; Stop during its fill blanks
# the pictures at once.
e2e_poll 6 shot_same opened "$ROMAJI_TEXT" || e2e_fail "no second card came"
# shellcheck disable=SC2086
click_classic $STOP_BUTTON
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
for region in "$HIRA_PICTURE" "$KATA_PICTURE" "$ROMAJI_TEXT" "$(at $GAUGE_INSIDE)"; do
    e2e_regions_differ stopped later "$region" && e2e_fail "$region changed after Stop"
done

e2e_done
