# SPDX-License-Identifier: GPL-3.0-or-later
# What the voice's end-to-end tests share: a sound server of the test's own,
# and what they read from a recording through torvelin-clipmatch (the
# scripts set $clipmatch to the tool and $sounds to the folder of the
# committed clips).
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/soundserver.sh"

# Starts the test's sound server, whose files are in $sound, and gives the
# program its home and runtime folder beside them, so that neither meets
# the developer's session; the server is stopped when the test ends.
heard_server_start() {
    sound=$E2E_DIR/sound
    trap 'sound_server_stop; e2e_cleanup' EXIT
    rm -rf "$sound"
    sound_server_start "$sound" || e2e_fail "$SOUND_SERVER_ERROR"
    export HOME=$sound/home XDG_RUNTIME_DIR=$sound/runtime
}

# One figure of torvelin-clipmatch's report on a recording: seconds, peak or
# quiet_end.
recording_figure() { "$clipmatch" "$1" | awk -v key="$2" '{ for (i = 2; i <= NF; i++) if (index($i, key "=") == 1) print substr($i, length(key) + 2) }'; }
# How well the clip of the named kana is heard in a recording, 0 to 1.
clip_score() { "$clipmatch" "$1" "$sounds/$2.wav" | awk '$1 == "clip" { print substr($3, 5) }'; }
# True when the first number is greater than the second.
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
