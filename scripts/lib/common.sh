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

# Builds as build() does with the output in <folder>/build.log, which it
# names: on a terminal one line shows the build's progress as it goes, and a
# failed build shows the log's last lines.  For scripts/run, whose reader
# wants the program and not the compiler's lines.
build_quietly() {
    local dir=${1:-$TORVELIN_BUILD}
    local log=$dir/build.log started=$SECONDS
    mkdir -p "$dir"
    say "building into $dir (the full output goes to $log)"
    # Make prints "[ 42%]" and Ninja "[42/97]" as each step starts.
    if ! build "$@" 2>&1 | tee "$log" | if [ -t 1 ]; then
        awk '
            match($0, /^\[ *[0-9]+%\]/) { p = substr($0, RSTART + 1, RLENGTH - 3) + 0 }
            match($0, /^\[[0-9]+\/[0-9]+\]/) { split(substr($0, 2, RLENGTH - 2), n, "/"); p = int(100 * n[1] / n[2]) }
            p != shown { printf "\rtorvelin: building, %d %%", p; fflush(); shown = p }
            END { if (shown != "") printf "\r\033[K" }'
    else
        cat >/dev/null
    fi; then
        tail -n 30 "$log" >&2
        say "the build failed: above are the last lines of $log"
        return 1
    fi
    say "built in $((SECONDS - started)) s"
}

# Gives the programs started from here a private runtime folder (mode 0700,
# removed when the calling script ends) where the session has none, as on a
# console or over ssh: without one Qt warns and falls back to a folder of its
# own in /tmp.
private_runtime_dir() {
    [ -z "${XDG_RUNTIME_DIR:-}" ] || return 0
    XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/torvelin-runtime.XXXXXX")
    export XDG_RUNTIME_DIR
    TORVELIN_PRIVATE_RUNTIME=$XDG_RUNTIME_DIR
}

# Removes the folder private_runtime_dir made, if it made one.
private_runtime_dir_remove() {
    [ -z "${TORVELIN_PRIVATE_RUNTIME:-}" ] || rm -rf "$TORVELIN_PRIVATE_RUNTIME"
}
