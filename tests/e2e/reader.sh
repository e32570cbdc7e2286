#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds on the AT-SPI bus, asked the way a reader asks:
# the main window is a frame, not a dialog; the drill's picture, once a kana
# is on display, is "the hiragana to read" and names no kana.
#
#   bash tests/e2e/reader.sh <program>
source "$(dirname "$0")/lib.sh"

exe=$1
[ -x "$exe" ] || e2e_fail "no program at $exe"
command -v gdbus >/dev/null || e2e_fail "gdbus is missing (scripts/packages.txt lists libglib2.0-bin)"
e2e_start_x

# Run inside the reader's session: starts the program, opens the hiragana
# drill from the keyboard, presses Start, and prints what the bus says of
# each object as "role<TAB>name", the windows first.
# shellcheck disable=SC2016
probe='
    bus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        | sed -n "s/.*string \"\(.*\)\"/\1/p")
    ask() { gdbus call --address "$bus" --dest "$app" --object-path "$1" "${@:2}"; }
    describe() {
        local role name
        role=$(ask "$1" --method org.a11y.atspi.Accessible.GetRoleName | sed -n "s/^(.\(.*\).,)$/\1/p")
        name=$(ask "$1" --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name \
            | sed -n "s/^(<.\(.*\).>,)$/\1/p")
        printf "%s\t%s\n" "$role" "$name"
    }
    walk() {
        local path
        describe "$1"
        for path in $(ask "$1" --method org.a11y.atspi.Accessible.GetChildren \
                | grep -o "/org/a11y/atspi/accessible/[0-9]*"); do
            walk "$path"
        done
    }
    "$1" >"$2/app.log" 2>&1 &
    for _ in $(seq 100); do xdotool search --onlyvisible --name "^Torvelin$" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
    app=$(gdbus call --address "$bus" --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren \
        | grep -o "'"'"':1\.[0-9]*'"'"'" | head -n 1 | tr -d "'"'"'")
    [ -n "$app" ] || { echo "the program is not on the bus" >&2; exit 1; }
    for path in $(ask /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren \
            | grep -o "/org/a11y/atspi/accessible/[0-9]*"); do
        describe "$path" | sed "s/^/window\t/"
    done
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Torvelin$" | head -n 1)"
    xdotool key Return
    for _ in $(seq 100); do xdotool search --onlyvisible --name "^SimpleHiraModeFrm$" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
    xdotool key F5
    sleep 0.5
    for path in $(ask /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren \
            | grep -o "/org/a11y/atspi/accessible/[0-9]*"); do
        walk "$path"
    done
    # Ended as a desktop ends it, the program must end cleanly.
    kill %1
    wait %1 || { echo "the program ended with status $?" >&2; exit 1; }
'
QT_QPA_PLATFORM=xcb bash "$(dirname "$0")/a11y-session.sh" bash -c "$probe" probe "$exe" "$E2E_DIR" \
    >"$E2E_DIR/bus.txt" 2>"$E2E_DIR/session.log" || e2e_fail "the probe failed: $(tail -n 3 "$E2E_DIR/session.log")"

main=$(grep -m 1 -P '^window\t' "$E2E_DIR/bus.txt" | cut -f2-)
[ "$main" = $'frame\tTorvelin' ] || e2e_fail "the main window reads as '$main', not a frame named Torvelin"
grep -qP '^graphic\tthe hiragana to read$' "$E2E_DIR/bus.txt" \
    || e2e_fail "no picture reads 'the hiragana to read': $(grep -P '^graphic' "$E2E_DIR/bus.txt" | tr '\n' ';')"
! grep -qP '^graphic\thiragana ' "$E2E_DIR/bus.txt" \
    || e2e_fail "a picture tells its kana: $(grep -P '^graphic\thiragana ' "$E2E_DIR/bus.txt")"
grep -qP '^dialog\tSimple Hiragana$' "$E2E_DIR/bus.txt" || e2e_fail "the drill is not a dialog named Simple Hiragana"
e2e_expect_quiet

e2e_done
