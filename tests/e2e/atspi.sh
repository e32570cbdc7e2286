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
e2e_start_x

QT_QPA_PLATFORM=xcb bash "$(dirname "$0")/a11y-session.sh" "$test_exe" "$@"
