#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A drill by ear, heard from outside.  The real program runs against a
# PulseAudio server of the test's own whose one sink plays to nowhere (as in
# voice.sh); what it plays is recorded from the sink's monitor.
#
# Simple Hiragana with the sa row alone ticked, switched to listening with F6
# and started with F5: the first kana is heard, told apart from the four
# others of its row by torvelin-clipmatch; F3 says it again, and its romaji
# typed moves the Right counter and not the Wrong one, and the next kana is
# said.  Then with no sound server: F6 says so in the
# panel, F5 shows a kana to read, and the program writes nothing.
#
#   byear.sh PROGRAM CLIPMATCH XCLOSE SOUNDS_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib-heard.sh"

exe=$1
clipmatch=$2
xclose=$3
sounds=$4
[ -x "$clipmatch" ] || e2e_fail "no torvelin-clipmatch at $clipmatch"
[ -x "$xclose" ] || e2e_fail "no torvelin-xclose at $xclose"

# Its five clips are far apart: none scores above 0.2 slid over another
# (the vowels' "u" scores 0.88 over "i").  In a recording, with silence
# around the kana, the clip said scores near 1 and another of the row up to
# about 0.8 (so in a recording of se): the kana heard is the one that
# scores highest by a clear margin.
ROW_NUMBER=2
MARGIN=0.15
ROW=(sa shi su se so)
HEARD=0.9
SILENT_PEAK=0.01

heard_server_start

# A sound has been played and the sink has been silent for a fifth of a
# second after it.
something_said() {
    above "$(recording_figure "$1" peak)" "$SILENT_PEAK" && above "$(recording_figure "$1" quiet_end)" 0.2
}
# Waits up to 20 s until something_said, else fails with the message given.
until_said() {
    local deadline=$((SECONDS + 20))
    until something_said "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "$2"
        sleep 0.1
    done
    sound_record_stop
}

in_drill() {
    local x y size=${1%%+*} rest=${1#*+}
    read -r x y <<<"$(e2e_origin "$DRILL")"
    echo "$size+$((x + ${rest%%+*}))+$((y + ${rest#*+}))"
}
PANEL=153x137+8+24
WRONG=81x25+49+169
RIGHT=81x25+49+233
shot_differs() { e2e_shot poll >/dev/null; e2e_regions_differ "$1" poll "$2"; }

# Opens Simple Hiragana with the keyboard and unticks every row but sa.
open_drill() {
    xdotool windowfocus --sync "$E2E_MAIN"
    sleep 0.15
    e2e_key space
    DRILL=$(e2e_wait_window '^SimpleHiraModeFrm')
    local x y r
    read -r x y <<<"$(e2e_origin "$DRILL")"
    for r in $(seq 0 10); do
        [ "$r" -eq "$ROW_NUMBER" ] && continue
        e2e_click $((x + 338 + 6)) $((y + 15 + 32 * r + 7))
    done
    # The keys go to the drill under the pointer.
    xdotool mousemove --sync $((x + 80)) $((y + 300 + 40))
}

# --- With a sound server ----------------------------------------------------

e2e_start_x
e2e_start_app "$exe"
open_drill
e2e_log "listening on, then Start"
e2e_key F6
e2e_shot byear-0-on >/dev/null
sound_record "$E2E_DIR/first.wav" || e2e_fail "$SOUND_SERVER_ERROR"
e2e_key F5
until_said "$E2E_DIR/first.wav" "Start said nothing"
e2e_shot byear-1-asked >/dev/null

clips=()
for kana in "${ROW[@]}"; do clips+=("$sounds/$kana.wav"); done
scores=$("$clipmatch" "$E2E_DIR/first.wav" "${clips[@]}" | awk '$1 == "clip" { print $2, substr($3, 5) }' | sort -k2 -gr)
e2e_log "heard: $(echo "$scores" | tr '\n' ' ')"
read -r heard best <<<"$(echo "$scores" | sed -n 1p)"
read -r _ second <<<"$(echo "$scores" | sed -n 2p)"
above "$best" "$HEARD" || e2e_fail "no kana of the sa row is heard clearly ($best)"
above "$(awk -v a="$best" -v m="$MARGIN" 'BEGIN { print a - m }')" "$second" \
    || e2e_fail "two kana sound alike in the recording: $(echo "$scores" | tr '\n' ' ')"

# F3 says the kana again.
sound_record "$E2E_DIR/again.wav" || e2e_fail "$SOUND_SERVER_ERROR"
e2e_key F3
until_said "$E2E_DIR/again.wav" "F3 said nothing again"
again=$(clip_score "$E2E_DIR/again.wav" "$heard")
above "$again" "$HEARD" || e2e_fail "F3 did not say $heard again ($again)"

e2e_log "typing $heard"
sound_record "$E2E_DIR/next.wav" || e2e_fail "$SOUND_SERVER_ERROR"
e2e_type "$heard"
e2e_poll 5 shot_differs byear-1-asked "$(in_drill $RIGHT)" || e2e_fail "the Right counter did not move"
e2e_shot byear-2-answered >/dev/null
e2e_regions_differ byear-1-asked byear-2-answered "$(in_drill $WRONG)" && e2e_fail "the Wrong counter moved"
# The answered kana shows for a moment (the in-process test sees it; a
# screenshot may come too late), then the next one is said.
until_said "$E2E_DIR/next.wav" "no next kana was said after the answer"

[ -s "$E2E_DIR/app.log" ] && e2e_fail "the program wrote: $(head -c 2000 "$E2E_DIR/app.log")"
"$xclose" "$DRILL"
e2e_wait_gone '^SimpleHiraModeFrm'
"$xclose" "$E2E_MAIN"
e2e_expect_exit 0

# --- With no sound server ---------------------------------------------------

sound_server_stop
export PULSE_SERVER=unix:$sound/no-sound-server
e2e_start_app "$exe"
open_drill
e2e_shot quiet-0-open >/dev/null
e2e_key F6
e2e_poll 5 shot_differs quiet-0-open "$(in_drill $PANEL)" || e2e_fail "F6 said nothing in the panel"
e2e_shot quiet-1-note >/dev/null
e2e_key F5
e2e_poll 5 shot_differs quiet-1-note "$(in_drill $PANEL)" || e2e_fail "F5 showed no kana"
"$xclose" "$DRILL"
e2e_wait_gone '^SimpleHiraModeFrm'
"$xclose" "$E2E_MAIN"
e2e_expect_exit 0
[ -s "$E2E_DIR/app.log" ] && e2e_fail "with no sound server the program wrote: $(head -c 2000 "$E2E_DIR/app.log")"

e2e_done
