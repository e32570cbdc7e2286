# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run, scripts/test and scripts/bench: install what is
# missing from the package list, then configure and build incrementally.

set -euo pipefail

TORVELIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TORVELIN_BUILD=${TORVELIN_BUILD:-$TORVELIN_ROOT/build}

say() { printf 'torvelin: %s\n' "$*"; }

# The packages of scripts/packages.txt that are not installed yet.
missing_packages() {
    local pkg
    grep -v -E '^\s*(#|$)' "$TORVELIN_ROOT/scripts/packages.txt" | while read -r pkg; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$pkg"
    done
}

install_missing() {
    local missing
    missing=$(missing_packages | xargs)
    [ -n "$missing" ] || return 0
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            apt=(sudo apt-get)
        else
            say "these Debian packages are missing: $missing"
            say "install them as root with: apt-get update && apt-get install -y $missing"
            exit 1
        fi
    fi
    say "installing $missing"
    export DEBIAN_FRONTEND=noninteractive
    "${apt[@]}" update -qq
    # shellcheck disable=SC2086
    "${apt[@]}" install -y -qq --no-install-recommends $missing >/dev/null
}

# Configures the build folder once and builds what changed.  Optimised, with
# line tables for backtraces and sanitizer reports: full debugging
# information would make the build a third slower.  For a debugger's build,
# configure a folder of your own.
build() {
    local dir=${1:-$TORVELIN_BUILD}; shift || true
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$TORVELIN_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "$@" >/dev/null
    fi
    cmake --build "$dir" -j "$(nproc)"
}
