# SPDX-License-Identifier: GPL-3.0-or-later
# What the voice's end-to-end tests read from a recording, through
# torvelin-clipmatch: the scripts set $clipmatch to the tool and $sounds to
# the folder of the committed clips.

# One figure of torvelin-clipmatch's report on a recording: seconds, peak or
# quiet_end.
recording_figure() { "$clipmatch" "$1" | awk -v key="$2" '{ for (i = 2; i <= NF; i++) if (index($i, key "=") == 1) print substr($i, length(key) + 2) }'; }
# How well the clip of the named kana is heard in a recording, 0 to 1.
clip_score() { "$clipmatch" "$1" "$sounds/$2.wav" | awk '$1 == "clip" { print substr($3, 5) }'; }
# True when the first number is greater than the second.
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
