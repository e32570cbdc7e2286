#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing kept is lost: the real program keeps a learner's drill answers
# while it is killed (SIGKILL) at random moments of a run, again and again
# (KILLS times, 50 unless told).  Each start opens the hiragana drill with
# Space, starts it with F5 and types romaji as fast as a learner could;
# a kill comes somewhere in that.  The program logs each answer once it is
# committed (the category torvelin.progress, turned on here); afterwards
# the database must pass SQLite's integrity check and hold every answer
# logged before a kill.  The seed (KILL_SEED) makes the moments repeatable.
source "$(dirname "$0")/lib.sh"
EXE=$1
KILLS=${KILLS:-50}
RANDOM=${KILL_SEED:-31}
command -v sqlite3 >/dev/null || e2e_fail "sqlite3 is not installed (scripts/packages.txt lists it)"
e2e_start_x

# Progress is kept: the learner chose it before, so the file is there.
export XDG_DATA_HOME="$E2E_DIR/data"
rm -rf "$XDG_DATA_HOME"
DB="$XDG_DATA_HOME/Torvelin/Torvelin/progress.sqlite"
mkdir -p "$(dirname "$DB")"
: >"$DB"
export QT_LOGGING_RULES="torvelin.progress.info=true"
ACKED="$E2E_DIR/acknowledged.csv"
: >"$ACKED"

# Romaji of every kind, right or wrong for whatever is shown: each one
# typed is an answer.
ROMAJI="kasatanahamayarawa" ROMAJI+="kikushisuchitsunihifumiriru" ROMAJI+="aiueokekosesotetoneno"

main_window() { xdotool search --onlyvisible --name '^Torvelin$' 2>/dev/null | head -n 1 | grep .; }
drill_window() { xdotool search --onlyvisible --name '^SimpleHiraModeFrm' 2>/dev/null | head -n 1 | grep .; }

for ((run = 1; run <= KILLS; run++)); do
    QT_QPA_PLATFORM=xcb "$EXE" >"$E2E_DIR/run.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_poll 10 main_window || e2e_fail "run $run: no main window"
    xdotool windowfocus --sync "$(main_window)" key space
    e2e_poll 10 drill_window || e2e_fail "run $run: no drill window"
    xdotool key F5
    # Typing goes on in the background; the kill comes at a random moment
    # of it, from at once to about a second and a half in.
    xdotool type --delay 8 "$ROMAJI$ROMAJI" &
    typist=$!
    sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$E2E_APP_PID"
    wait "$E2E_APP_PID" 2>/dev/null || true
    kill "$typist" 2>/dev/null || true
    wait "$typist" 2>/dev/null || true
    E2E_APP_PID=
    # The answers the program said it had committed.
    sed -n 's/.*torvelin\.progress: kept at=\([0-9]*\) script=\([0-9]\) kana=\([0-9]*\) given=\(.*\)$/\1,\2,\3,\4/p' \
        "$E2E_DIR/run.log" >>"$ACKED"
done

acknowledged=$(wc -l <"$ACKED")
e2e_log "$KILLS kills, $acknowledged answers acknowledged"
[ "$acknowledged" -ge "$KILLS" ] || e2e_fail "too few answers acknowledged ($acknowledged) to tell anything"

integrity=$(sqlite3 "$DB" 'PRAGMA integrity_check')
[ "$integrity" = ok ] || e2e_fail "integrity check: $integrity"
missing=$(sqlite3 "$DB" <<SQL
CREATE TEMP TABLE acked (at_ms INTEGER, script INTEGER, kana INTEGER, given TEXT);
.mode csv
.import '$ACKED' acked
SELECT count(*) FROM acked a WHERE NOT EXISTS (SELECT 1 FROM answers k WHERE k.at_ms = a.at_ms
    AND k.script = a.script AND k.kana = a.kana AND k.given = a.given);
SQL
)
[ "$missing" = 0 ] || e2e_fail "$missing acknowledged answers are not in the database"
kept=$(sqlite3 "$DB" 'SELECT count(*) FROM answers')
e2e_log "$kept answers kept, every acknowledged one among them"
e2e_done
