#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens and closes every window the main window opens, a hundred times each,
# on a real X server and with the real program, and fails when the program's
# anonymous resident memory (RssAnon) grows by more than 100 kB over a
# window's hundred cycles.  In process, offscreen, the windows stay flat; on
# X11 the platform, the style and the fonts keep their own caches, and a
# window that leaves something in one of them shows here.
#
# Each window is closed as a window manager's close box does (there is none
# here): torvelin-xclose, given as the second argument, sends the window
# WM_DELETE_WINDOW.  Waiting is by polling, never by fixed times, but for the
# one card Classic Mode shows in every tenth cycle.
#
#   E2E_CYCLES=20 bash openclose.sh build/torvelin build/tests/torvelin-xclose
#
# E2E_GROWTH_LIMIT_KB=none walks the cycles without weighing them: under
# AddressSanitizer, whose quarantine holds on to freed memory, the figure
# says nothing.
source "$(dirname "$0")/lib.sh"

exe=$1
xclose=$2
[ -x "$xclose" ] || e2e_fail "no torvelin-xclose at $xclose"
cycles=${E2E_CYCLES:-100}
# The warm-up before a window is weighed: at least the window's own number
# of cycles (E2E_WARMUP, if set, for every window), then on until RssAnon has
# not moved for `settled` cycles in a row, for at most `warmup_most` cycles.
settled=20
warmup_most=200
limit_kb=${E2E_GROWTH_LIMIT_KB:-100}

main_x=212
main_y=135

# Polls every 10 ms, for up to 10 s.
quick_poll() {
    local tries=1000
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.01
    done
}
visible_id() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
windows_of_program() { xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(windows_of_program)" -gt "$1" ]; }

rss_anon_kb() { awk '/^RssAnon:/ {print $2}' "/proc/$E2E_APP_PID/status"; }

# xdotool waits 100 ms after a click unless told otherwise; every wait here
# is a poll.
click() { xdotool mousemove "$1" "$2" click --delay 0 1; }
# The centre of a main-window button given by its client rectangle.
click_main_button() { click $((main_x + $1 + $3 / 2)) $((main_y + $2 + $4 / 2)); }

# What each window is: how it is opened, its name, what is done in it.
open_hiragana() { click_main_button 24 40 121 49; }
open_katakana() { click_main_button 24 96 121 49; }
open_classic() { click_main_button 24 176 121 25; }
open_search() { click_main_button 200 32 89 25; }
open_about() { click_main_button 200 160 89 25; }
# The n-th item of the Tables menu, chosen with the keyboard once the menu
# is up.
open_table() {
    local before k
    before=$(windows_of_program)
    click_main_button 200 64 89 25
    quick_poll more_windows_than "$before" || e2e_fail "the Tables menu did not open"
    for ((k = 0; k < $1; k++)); do xdotool key Down; done
    xdotool key Return
}
open_hiragana_table() { open_table 1; }
open_katakana_table() { open_table 2; }
open_dakuon_table() { open_table 3; }

# Start, so that a kana is on display and the clock runs.
use_hiragana() { click $((289 + 8 + 36)) $((122 + 296 + 12)); }
use_katakana() { click $((360 + 8 + 36)) $((176 + 296 + 12)); }
# Play; every tenth time the first card is waited for, so that the window
# closes in the middle of a card.
use_classic() {
    click $((223 + 16 + 248 + 28)) $((230 + 104 + 18 + 10))
    [ $(($1 % 10)) -ne 0 ] || sleep 1.2
}
# The edit has the focus; keys go to the window under the pointer.  In the
# warm-up every romaji is typed once, so that each kana picture has been drawn
# (they are decoded on first use, and the drills and cards draw at random).
romaji=(a i u e o ka ki ku ke ko sa shi su se so ta chi tsu te to na ni nu ne no
        ha hi fu he ho ma mi mu me mo ya yu yo ra ri ru re ro wa "w(o)" n)
use_search() { xdotool mousemove $((272 + 36)) $((139 + 50)) type "${romaji[$1 % ${#romaji[@]}]}"; }
use_nothing() { :; }

cycle() {
    local kind=$1 name=$2 n=$3 id
    "open_$kind"
    quick_poll visible_id "$name" >/dev/null || e2e_fail "cycle $n of $kind: no window named '$name' appeared"
    id=$(visible_id "$name")
    "use_${4:-nothing}" "$n"
    "$xclose" "$id" || e2e_fail "cycle $n of $kind: could not ask the window to close"
    quick_poll gone "$name" || e2e_fail "cycle $n of $kind: '$name' did not close"
}

# Each window with its name, what is done in it and its least warm-up.
# Search comes first: its warm-up draws every kana picture (it types each
# romaji twice over), which the drills and the cards then only draw again.
# A drill shows a kana at random, and the heap grows now and then when a
# kana it has not shown yet needs a little more at once than any before;
# after a hundred draws that has mostly been seen.
windows=(
    "search|^Search Mode$|search|$((2 * ${#romaji[@]}))"
    "katakana|^SimpleKataModeFrm$|katakana|100"
    "hiragana|^SimpleHiraModeFrm$|hiragana|100"
    "classic|^Torvelin - Classic Mode$|classic|10"
    "hiragana_table|^Visualizzazione Tabelle$||10"
    "katakana_table|^Visualizzazione Tabelle$||10"
    "dakuon_table|^Visualizzazione Tabelle$||10"
    "about|^About$||10"
)

# Left to itself, glibc's allocator hands the top of the heap back to the
# system whenever enough of it is free, and takes it again, and it moves
# large blocks in and out of the heap as it learns their sizes: for a window
# that keeps nothing, RssAnon then wanders by some hundred kilobytes either
# way over a hundred cycles.  Told to keep the heap it has and to give every
# block of 32 kB or more (a window's pictures) a map of its own, which goes
# back whole when the block is freed, the heap grows only when more is live
# at once than ever before: RssAnon then moves with what a window leaves
# behind, and with nothing else.
export GLIBC_TUNABLES=glibc.malloc.trim_threshold=4294967295:glibc.malloc.mmap_threshold=32768
e2e_start "$exe"

# Each window is opened and closed until its memory has settled before it is
# weighed: fonts, pictures and the style's caches are filled on first use,
# and are no growth.  A window that keeps something never settles, and is
# weighed after the longest warm-up.
warm_up() {
    local kind=$1 name=$2 use=$3 least=$4 n=0 still=0 last now
    last=$(rss_anon_kb)
    while [ "$n" -lt "$least" ] || { [ "$limit_kb" != none ] && [ "$still" -lt "$settled" ] && [ "$n" -lt "$warmup_most" ]; }; do
        n=$((n + 1))
        cycle "$kind" "$name" "$n" "$use"
        now=$(rss_anon_kb)
        if [ "$now" -eq "$last" ]; then still=$((still + 1)); else still=0 last=$now; fi
    done
    e2e_log "$kind: warmed up in $n cycles"
}

failed=
for entry in "${windows[@]}"; do
    IFS='|' read -r kind name use least <<<"$entry"
    warm_up "$kind" "$name" "$use" "${E2E_WARMUP:-$least}"

    started=$(date +%s%N)
    before=$(rss_anon_kb)
    for ((n = 1; n <= cycles; n++)); do cycle "$kind" "$name" "$n" "$use"; done
    after=$(rss_anon_kb)
    ms=$((($(date +%s%N) - started) / 1000000))
    e2e_log "$kind: $cycles cycles in $ms ms, RssAnon $before -> $after kB ($((after - before)) kB)"
    [ "$limit_kb" = none ] || [ $((after - before)) -le "$limit_kb" ] || failed+=" $kind"
done
[ -z "$failed" ] || e2e_fail "RssAnon grew by more than $limit_kb kB over $cycles cycles of:$failed"

# The main window still answers and ends the program.
"$xclose" "$E2E_MAIN"
e2e_expect_exit 0
e2e_done
