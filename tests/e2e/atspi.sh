#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QTest executable where Qt's accessibility is live, as on a desktop
# with a screen reader: on an X server of its own, in a D-Bus session with the
# AT-SPI bus that readers listen on.  Offscreen, Qt tells no reader of any
# change, so only here can a test see what it would tell.
#
#   bash tests/e2e/atspi.sh <test executable> [QTest arguments]
source "$(dirname "$0")/lib.sh"

test_exe=$1
shift
[ -x "$test_exe" ] || e2e_fail "no test executable at $test_exe"
command -v dbus-run-session >/dev/null || e2e_fail "dbus-run-session is missing (scripts/packages.txt lists dbus-daemon)"
command -v dbus-send >/dev/null || e2e_fail "dbus-send is missing (scripts/packages.txt lists dbus-bin)"

e2e_start_x

# The AT-SPI bus starts when first asked for; Qt looks for it only as the
# application starts, so it is asked for here first.  Readers switch Qt's
# accessibility on through the bus's status; the variable stands in for one.
# shellcheck disable=SC2016
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
        || { echo "[atspi] the AT-SPI bus did not start (scripts/packages.txt lists at-spi2-core)" >&2; exit 1; }
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
' atspi "$test_exe" "$@"
