#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One kana said again and again: the voice's own process, torvelin-voice,
# asked twenty times for the same clip, a little more than the clip's length
# apart, as F3 pressed over and over or a run of wrong answers asks it.
# What its PulseAudio server's null sink plays is recorded from the sink's
# monitor (as in voice.sh): twenty sounds, each the clip, and twenty answers
# "heard".  The process ends as its input closes, with nothing on standard
# error.
#
#   repeats.sh PROGRAM CLIPMATCH SOUNDS_FOLDER VOICE_PROCESS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib-heard.sh"

clipmatch=$2
sounds=$3
voice=$4
[ -x "$clipmatch" ] || e2e_fail "no torvelin-clipmatch at $clipmatch"
[ -x "$voice" ] || e2e_fail "no torvelin-voice at $voice"
[ -r "$sounds/ka.wav" ] || e2e_fail "no clips in $sounds"

TIMES=20
# The clip lasts 0.35 s: each request comes after the last one has ended,
# with silence enough between them to tell the sounds apart.
EVERY=0.6
HEARD=0.9

heard_server_start
recording=$E2E_DIR/repeats.wav
sound_record "$recording" || e2e_fail "$SOUND_SERVER_ERROR"
# The last request is followed by as long a wait as the others, so that its
# clip has ended before the input closes and the process with it.
status=0
for _ in $(seq "$TIMES"); do
    echo "say ka"
    sleep "$EVERY"
done | "$voice" >"$E2E_DIR/answers.txt" 2>"$E2E_DIR/voice.log" || status=$?
sound_record_stop

e2e_log "$TIMES x say ka: $("$clipmatch" "$recording" "$sounds/ka.wav" | tr '\n' ' ')"
[ "$status" -eq 0 ] || e2e_fail "torvelin-voice ended with status $status"
[ -s "$E2E_DIR/voice.log" ] && e2e_fail "torvelin-voice wrote: $(head -c 2000 "$E2E_DIR/voice.log")"
answers=$(sort "$E2E_DIR/answers.txt" | uniq -c | tr -s ' \n' ' ')
[ "$(grep -cx heard "$E2E_DIR/answers.txt")" -eq "$TIMES" ] && [ "$(wc -l <"$E2E_DIR/answers.txt")" -eq "$TIMES" ] \
    || e2e_fail "the answers were not $TIMES x heard: $answers"
onsets=$(recording_figure "$recording" onsets)
[ "$onsets" -eq "$TIMES" ] || e2e_fail "$TIMES requests were heard as $onsets sounds (answers: $answers)"
score=$(clip_score "$recording" ka)
above "$score" "$HEARD" || e2e_fail "what was heard is not ka ($score)"

e2e_done
