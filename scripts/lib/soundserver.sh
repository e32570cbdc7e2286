# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server of our own, for the voice's end-to-end test
# (tests/e2e/voice.sh) and its benchmark (scripts/bench): PulseAudio with one
# null sink, which plays to nowhere at the clips' own format, so that the
# sink's monitor gives back exactly the samples the program played.
#
#   sound_server_start "$dir" || fail "$SOUND_SERVER_ERROR"
#   ...          # PULSE_SERVER names it, SOUND_SINK its sink
#   sound_record "$dir/heard.wav"; ...; sound_record_stop
#   sound_server_stop
#
# The server keeps its files in $dir and is told where it listens, so it
# meets neither the developer's own sound server nor another test's.  It runs
# as root too, where PulseAudio only warns.

SOUND_SERVER_PID=
SOUND_KEEPALIVE_PID=
SOUND_RECORDER_PID=
SOUND_SERVER_ERROR=
SOUND_SINK=torvelin
# The clips' format (resources/sounds): nothing is resampled on the way.
SOUND_RATE=16000
SOUND_FORMAT=(--rate="$SOUND_RATE" --channels=1 --format=s16le)

# Starts the server and waits up to 10 s until it answers; then PULSE_SERVER
# names it for every client started after.  Fails, with the reason in
# SOUND_SERVER_ERROR, when it does not come up.
sound_server_start() {
    local dir=$1
    if ! command -v pulseaudio >/dev/null || ! command -v pacat >/dev/null; then
        SOUND_SERVER_ERROR="PulseAudio is not installed (scripts/packages.txt lists pulseaudio and pulseaudio-utils)"
        return 1
    fi
    mkdir -p "$dir/home" "$dir/runtime"
    chmod 700 "$dir/runtime"
    # Without a display or a session bus of its own it would try to start
    # D-Bus through X11; anonymous clients need no cookie.
    env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
        XDG_CONFIG_HOME="$dir/home/.config" \
        pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --load="module-native-protocol-unix socket=$dir/runtime/native auth-anonymous=1" \
        --load="module-null-sink sink_name=$SOUND_SINK rate=$SOUND_RATE channels=1 format=s16le" \
        >"$dir/pulseaudio.log" 2>&1 &
    SOUND_SERVER_PID=$!
    export PULSE_SERVER=unix:$dir/runtime/native
    if ! sound_poll "$SOUND_SERVER_PID" sound_server_answers; then
        SOUND_SERVER_ERROR="PulseAudio did not start; its log: $dir/pulseaudio.log"
        sound_server_stop
        return 1
    fi
    # An idle sink is suspended, and waking it loses the start of the next
    # sound: a stream of silence keeps it running.  Its short latency makes
    # the sink take a new stream's samples as they come.
    pacat --playback --device="$SOUND_SINK" "${SOUND_FORMAT[@]}" --latency-msec=20 \
        </dev/zero >>"$dir/pulseaudio.log" 2>&1 &
    SOUND_KEEPALIVE_PID=$!
}

# Ends the recorder, the silence and the server, and waits until they are gone.
sound_server_stop() {
    local pid
    sound_record_stop
    for pid in "$SOUND_KEEPALIVE_PID" "$SOUND_SERVER_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    SOUND_KEEPALIVE_PID=
    SOUND_SERVER_PID=
    unset PULSE_SERVER
}

sound_server_answers() { pactl info >/dev/null 2>&1; }

# Runs a command every 50 ms until it succeeds, for up to 10 s and as long as
# the process it waits on lives.
sound_poll() {
    local pid=$1 tries=200
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] && kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
}

# Whether a file has grown beyond the given bytes.
sound_file_beyond() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -gt "$2" ]; }

# Records what the sink plays into a WAV file at the clips' format, and
# returns once samples are arriving (the silence flows all the time), so
# whatever plays from now on is in the recording.
sound_record() {
    local file=$1
    rm -f "$file"
    parecord --device="$SOUND_SINK.monitor" "${SOUND_FORMAT[@]}" --file-format=wav \
        --latency-msec=20 "$file" 2>>"$file.log" &
    SOUND_RECORDER_PID=$!
    # A tenth of a second of samples after the 44 bytes of the header.
    if ! sound_poll "$SOUND_RECORDER_PID" sound_file_beyond "$file" $((44 + SOUND_RATE / 5)); then
        SOUND_SERVER_ERROR="parecord records nothing into $file (see $file.log)"
        sound_record_stop
        return 1
    fi
}

# Ends the recording; the recorder writes the WAV header's sizes as it goes.
sound_record_stop() {
    [ -n "$SOUND_RECORDER_PID" ] || return 0
    kill -INT "$SOUND_RECORDER_PID" 2>/dev/null || true
    wait "$SOUND_RECORDER_PID" 2>/dev/null || true
    SOUND_RECORDER_PID=
}
