#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The kana's voice, heard from outside.  The real program runs against a
# PulseAudio server of the test's own whose one sink plays to nowhere; what
# the sink plays is recorded from its monitor, at the clips' own format, and
# compared with the committed clips (torvelin-clipmatch: normalised
# cross-correlation of a clip slid over the recording).
#
# Start-up says nothing.  In Search, "ka" typed and its hiragana clicked is
# heard as the clip of ka and not as that of shi; "shi" and its katakana the
# other way round.  The sound server killed and started again under the
# running program: while it is gone the picture's tooltip says no sound can
# play, and once it is back the next click is heard, whether the program was
# asked for a sound in between or not.  The program's voice runs in a
# process of its own, which no exit of the program leaves behind.  Two
# requests at once are heard as the second alone.  Then the same clicks with
# no sound server at all: the program goes on answering, writes nothing and
# closes cleanly.
#
#   voice.sh PROGRAM CLIPMATCH XCLOSE SOUNDS_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib-heard.sh"

exe=$1
clipmatch=$2
xclose=$3
sounds=$4
[ -x "$clipmatch" ] || e2e_fail "no torvelin-clipmatch at $clipmatch"
[ -x "$xclose" ] || e2e_fail "no torvelin-xclose at $xclose"
[ -r "$sounds/ka.wav" ] && [ -r "$sounds/shi.wav" ] || e2e_fail "no clips in $sounds"

# A clip played is heard at nearly 1 whatever the volume; another kana's
# clip stays far below (0.25 between ka and shi).
HEARD=0.9
NOT_HEARD=0.5
# Digital silence is 0; anything under -40 dBFS counts as nothing said.
SILENT_PEAK=0.01

heard_server_start

# True once the clip is in the recording and the sink has been silent after
# it for a fifth of a second, so that none of it spills into what is
# recorded next.
heard_and_over() {
    above "$(clip_score "$1" "$2")" "$HEARD" && above "$(recording_figure "$1" quiet_end)" 0.2
}

# Waits up to 20 s for heard_and_over.  Every look reads the whole
# recording, so the time is counted on the clock, not in tries.
until_heard() {
    local deadline=$((SECONDS + 20))
    until heard_and_over "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Clicks a Search picture and waits until the kana has been said.
expect_said() {
    local kana=$1 other=$2 x=$3 y=$4 recording=$E2E_DIR/$1.wav score
    sound_record "$recording" || e2e_fail "$SOUND_SERVER_ERROR"
    e2e_click "$x" "$y"
    until_heard "$recording" "$kana" \
        || e2e_fail "the click did not say $kana: $("$clipmatch" "$recording" "$sounds/$kana.wav" | tr '\n' ' ')"
    sound_record_stop
    e2e_log "$kana: $("$clipmatch" "$recording" "$sounds/$kana.wav" "$sounds/$other.wav" | tr '\n' ' ')"
    score=$(clip_score "$recording" "$kana")
    above "$score" "$HEARD" || e2e_fail "$kana is heard at only $score in $recording"
    score=$(clip_score "$recording" "$other")
    above "$NOT_HEARD" "$score" || e2e_fail "saying $kana sounds like $other ($score) in $recording"
}

# The height of the tooltip of the point given: its first line says what a
# click does, and a second one that no sound can play.  The tooltip is the
# program's one window besides the main window and Search.
tooltip() { xdotool search --onlyvisible --class '^torvelin$' | grep -vx -e "$E2E_MAIN" -e "$search" | head -n 1 | grep .; }
no_tooltip() { ! tooltip; }
tooltip_height() {
    # Away from every window first, so that the tooltip is asked anew.
    xdotool mousemove --sync 5 5
    e2e_poll 10 no_tooltip || e2e_fail "a tooltip stays up"
    # Qt counts the time to a tooltip from a move inside the window, not from
    # the pointer's coming in.
    xdotool mousemove --sync "$1" "$2"
    sleep 0.1
    xdotool mousemove --sync $(($1 + 1)) "$2"
    e2e_poll 10 tooltip || e2e_fail "no tooltip over $1,$2"
    e2e_geometry "$(tooltip)" | cut -d' ' -f4
}

# The voice's process, which runs beside the program once it has spoken: a
# child of this test's program, never any other voice on the machine (a
# learner's Torvelin, or another test run, may be speaking beside it).
voice_process=$(dirname "$exe")/torvelin-voice
voice_processes() { pgrep -P "$E2E_APP_PID" -f "^$voice_process( |$)"; }
# The one running now, remembered before the program ends: once its parent
# is gone it is a child of no one of ours, and is known by its number.
voice_pid=
remember_voice() { voice_pid=$(voice_processes | head -n 1 | grep .) || e2e_fail "no voice process runs beside the program"; }
# Whether the remembered process still runs (as itself, not a new process
# that was given its number).
voice_runs() { [ "$(tr '\0' ' ' <"/proc/$voice_pid/cmdline" 2>/dev/null)" = "$voice_process " ]; }
voice_gone() { ! voice_runs; }

main_origin() { read -r main_x main_y _ <<<"$(e2e_geometry "$E2E_MAIN")"; }
open_search() {
    main_origin
    e2e_click $((main_x + 200 + 44)) $((main_y + 32 + 12))
    search=$(e2e_wait_window '^Search Mode$')
    read -r search_x search_y _ <<<"$(e2e_geometry "$search")"
    # Keys go to the window under the pointer: over the edit, which has the
    # focus.  The pictures' middles, for the clicks.
    edit_at=($((search_x + 16 + 20)) $((search_y + 40 + 10)))
    hiragana_at=($((search_x + 80 + 31)) $((search_y + 8 + 31)))
    katakana_at=($((search_x + 152 + 32)) $((search_y + 8 + 31)))
}
# Types a romaji in place of what the edit holds.
search_for() {
    xdotool mousemove --sync "${edit_at[@]}"
    e2e_key ctrl+a
    e2e_type "$1"
}

# --- With a sound server ----------------------------------------------------------

# From before the program starts until its Search window is open.
sound_record "$E2E_DIR/start-up.wav" || e2e_fail "$SOUND_SERVER_ERROR"
e2e_start_x
e2e_start_app "$exe"
open_search
sound_record_stop
peak=$(recording_figure "$E2E_DIR/start-up.wav" peak)
e2e_log "start-up: $("$clipmatch" "$E2E_DIR/start-up.wav")"
above "$(recording_figure "$E2E_DIR/start-up.wav" seconds)" 0.5 || e2e_fail "the start-up recording is too short"
above "$SILENT_PEAK" "$peak" || e2e_fail "start-up played a sound (peak $peak)"
voice_processes && e2e_fail "start-up started the voice's process"

search_for ka
expect_said ka shi "${hiragana_at[@]}"
search_for shi
expect_said shi ka "${katakana_at[@]}"

# --- The sound server gone and back ---------------------------------------------
# Killed and started again under the running program: a click while it is
# gone says nothing and the tooltip says so; the first click after its
# return is heard.

one_line=$(tooltip_height "${hiragana_at[@]}")
e2e_log "the tooltip with a sound server: $one_line px high"
sound_server_stop
e2e_click "${hiragana_at[@]}"
gone=$(tooltip_height "${hiragana_at[@]}")
e2e_log "the tooltip with the server gone: $gone px high"
above "$gone" "$one_line" || e2e_fail "with its sound server gone the tooltip does not say that no sound can play"
# Gone for longer than the one more try Qt Multimedia gives a server it has
# lost, 3 s after the loss.
sleep 4
sound_server_start "$sound" || e2e_fail "$SOUND_SERVER_ERROR"
expect_said shi ka "${hiragana_at[@]}"
[ "$(tooltip_height "${hiragana_at[@]}")" = "$one_line" ] || e2e_fail "the tooltip still says no sound can play"
# Gone and back while the program was asked for nothing.
sound_server_stop
sleep 4
sound_server_start "$sound" || e2e_fail "$SOUND_SERVER_ERROR"
search_for ka
expect_said ka shi "${hiragana_at[@]}"

# One voice at a time: two requests at once, as two quick clicks make, end
# in the second kana alone, the first stopped as the second starts.
say=$(dirname "$exe")/torvelin-say
[ -x "$say" ] || e2e_fail "no torvelin-say at $say"
sound_record "$E2E_DIR/ka-shi.wav" || e2e_fail "$SOUND_SERVER_ERROR"
[ "$("$say" --wait 1500 ka shi)" = available ] || e2e_fail "torvelin-say found no sound server"
until_heard "$E2E_DIR/ka-shi.wav" shi || e2e_fail "two requests at once did not end in shi alone: $("$clipmatch" "$E2E_DIR/ka-shi.wav" "$sounds/ka.wav" "$sounds/shi.wav" | tr '\n' ' ')"
sound_record_stop
e2e_log "ka, shi at once: $("$clipmatch" "$E2E_DIR/ka-shi.wav" "$sounds/ka.wav" "$sounds/shi.wav" | tr '\n' ' ')"
score=$(clip_score "$E2E_DIR/ka-shi.wav" ka)
above "$NOT_HEARD" "$score" || e2e_fail "ka went on under shi ($score): the first voice was not stopped"

[ -s "$E2E_DIR/app.log" ] && e2e_fail "the program wrote: $(head -c 2000 "$E2E_DIR/app.log")"
remember_voice
"$xclose" "$search"
e2e_wait_gone '^Search Mode$'
"$xclose" "$E2E_MAIN"
e2e_expect_exit 0
voice_runs && e2e_fail "the voice's process outlived the program"
[ -s "$E2E_DIR/app.log" ] && e2e_fail "the program wrote as it ended its voice: $(head -c 2000 "$E2E_DIR/app.log")"

# Killed, the program leaves no voice behind either: its process ends as
# its input closes.
e2e_start_app "$exe"
open_search
search_for ka
expect_said ka shi "${hiragana_at[@]}"
remember_voice
kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=
e2e_poll 5 voice_gone || e2e_fail "the voice's process outlived the killed program"

# --- A sound server that goes away -------------------------------------------
# Asked every half second, the voice tells the truth once the server is
# gone: no sound can play, so the pictures' tooltips say so and a click on a
# drill's picture costs no hint.
"$say" --wait 0 --every 500 ka ka ka ka ka ka ka ka >"$E2E_DIR/going.txt" &
say_pid=$!
sleep 1.2
sound_server_stop
wait "$say_pid" || e2e_fail "torvelin-say failed when the sound server went away"
e2e_log "asked every 0.5 s, the server gone after 1.2 s: $(tr '\n' ' ' <"$E2E_DIR/going.txt")"
[ "$(head -n 1 "$E2E_DIR/going.txt")" = available ] || e2e_fail "no sound before the server went away"
[ "$(tail -n 1 "$E2E_DIR/going.txt")" = unavailable ] || e2e_fail "the voice still claims to play with no sound server"

# --- With no sound server -------------------------------------------------------

# The one that was is gone, and the name points where none listens: libpulse
# neither finds another nor starts one of its own.
sound_server_stop
export PULSE_SERVER=unix:$sound/no-sound-server
e2e_start_app "$exe"
open_search
search_for ka
e2e_click "${hiragana_at[@]}"
e2e_shot quiet-ka >/dev/null
search_for shi
e2e_click "${katakana_at[@]}"
e2e_shot quiet-shi >/dev/null
# The window still follows the keys after the clicks...
hiragana_frame="60x60+$((search_x + 81))+$((search_y + 9))"
e2e_regions_differ quiet-ka quiet-shi "$hiragana_frame" || e2e_fail "Search did not show shi after the clicks"
# ... and closes on request, and the main window still opens it.
"$xclose" "$search"
e2e_wait_gone '^Search Mode$'
open_search
"$xclose" "$search"
e2e_wait_gone '^Search Mode$'
"$xclose" "$E2E_MAIN"
e2e_expect_exit 0
[ -s "$E2E_DIR/app.log" ] && e2e_fail "with no sound server the program wrote: $(head -c 2000 "$E2E_DIR/app.log")"

e2e_done
