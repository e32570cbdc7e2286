# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the packaging tests: a scratch folder that goes away with the
# test, a staged install into it, and the test's verdict.

set -euo pipefail

PACKAGING_TEST=$(basename "$0" .sh)
STAGE=$(mktemp -d "${TMPDIR:-/tmp}/torvelin-$PACKAGING_TEST.XXXXXX")
packaging_cleanup() { rm -rf "$STAGE"; }
trap packaging_cleanup EXIT

fail() {
    printf '[%s] FAIL: %s\n' "$PACKAGING_TEST" "$*" >&2
    exit 1
}

pass() { printf '[%s] passed\n' "$PACKAGING_TEST" >&2; }

# Installs the build into $STAGE as a package for /usr would lay it out.
stage_install() {
    local log
    log=$(DESTDIR=$STAGE cmake --install "$1" --prefix /usr 2>&1) \
        || { printf '%s\n' "$log" >&2; fail "cmake --install failed"; }
}
