#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ends cleanly with progress kept, however it is ended: the
# learner keeps progress from the Progress window (F9) and leaves by Exit;
# the next start, which opens the kept progress after its first paint,
# ends by the main window's close button; the one after is ended by SIGTERM
# (a desktop's logout) in the middle of a drill.  Each time the status is 0
# and the program wrote nothing, and the drill's answers are in the file.
source "$(dirname "$0")/lib.sh"
exe=$1
xclose=$2
[ -x "$xclose" ] || e2e_fail "no torvelin-xclose at $xclose"
command -v sqlite3 >/dev/null || e2e_fail "sqlite3 is not installed (scripts/packages.txt lists it)"
KEEP_Y=358 # the empty page's Keep button, from the window's top
DB="$XDG_DATA_HOME/Torvelin/Torvelin/progress.sqlite"

answers() { sqlite3 "$DB" 'SELECT count(*) FROM answers'; }

e2e_log "F9, Keep my progress, Exit"
e2e_start "$exe"
read -r MX MY _ <<<"$(e2e_geometry "$E2E_MAIN")"
xdotool windowfocus --sync "$E2E_MAIN" key F9
progress=$(e2e_wait_window '^Progress$')
read -r px py pw ph <<<"$(e2e_geometry "$progress")"
# The empty page's one button stands in the middle of the page.
e2e_click $((px + pw / 2)) $((py + KEEP_Y))
e2e_poll 5 test -f "$DB" || e2e_fail "Keep my progress made no file"
"$xclose" "$progress"
e2e_wait_gone '^Progress$'
e2e_click $((MX + 244)) $((MY + 204)) # Exit
e2e_expect_exit 0

e2e_log "the kept progress opened, then the close button"
e2e_start_app "$exe"
# The kept progress opens once the main window has painted.
sleep 1
"$xclose" "$E2E_MAIN"
e2e_expect_exit 0

e2e_log "SIGTERM in the middle of a drill"
e2e_start_app "$exe"
xdotool windowfocus --sync "$E2E_MAIN" key space
drill=$(e2e_wait_window '^SimpleHiraModeFrm')
e2e_key F5
e2e_type "kasatanaha"
e2e_poll 5 bash -c "[ \"\$(sqlite3 '$DB' 'SELECT count(*) FROM answers')\" -ge 5 ]" \
    || e2e_fail "the drill's answers were not kept: $(answers)"
e2e_terminate
[ "$(sqlite3 "$DB" 'PRAGMA integrity_check')" = ok ] || e2e_fail "the kept file fails its check"
e2e_log "$(answers) answers kept"
e2e_done
