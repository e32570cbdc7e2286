#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command where Qt's accessibility is live, as on a desktop with a
# screen reader: in a D-Bus session of its own with the AT-SPI bus readers
# listen on, and Qt told to speak on it.
#
#   bash tests/e2e/a11y-session.sh COMMAND [ARGUMENTS]
set -euo pipefail
command -v dbus-run-session >/dev/null || { echo "dbus-run-session is missing (scripts/packages.txt lists dbus-daemon)" >&2; exit 1; }
command -v dbus-send >/dev/null || { echo "dbus-send is missing (scripts/packages.txt lists dbus-bin)" >&2; exit 1; }

# The AT-SPI bus starts when first asked for; Qt looks for it only as the
# application starts, so it is asked for here first.  Readers switch Qt's
# accessibility on through the bus's status; the variable stands in for one.
# shellcheck disable=SC2016
exec dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
        || { echo "[a11y] the AT-SPI bus did not start (scripts/packages.txt lists at-spi2-core)" >&2; exit 1; }
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
' a11y "$@"
