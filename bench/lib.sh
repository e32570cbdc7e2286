# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of scripts/bench: the X server, starting and driving the programs
# under test, reading /proc, and the statistics of the samples.
#
# Samples are kept one run a line as "key=value" pairs, for example
#   run=3 map_ms=48.76 paint_ms=56.61 hwm_kb=24448 ...
# so that figures of the same run can be paired.

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/xvfb.sh"

# The main window's buttons, as "x y width height" in client coordinates.
readonly BENCH_SIMPLE_HIRAGANA="24 40 121 49"
readonly BENCH_SIMPLE_KATAKANA="24 96 121 49"
readonly BENCH_CLASSIC_MODE="24 176 121 25"
readonly BENCH_SEARCH="200 32 89 25"
readonly BENCH_TABLES="200 64 89 25"
readonly BENCH_ABOUT="200 160 89 25"
# The drill window's Start button.
readonly BENCH_DRILL_START="8 296 73 25"
# kanatest's four small buttons (statistics, kana chart, options, about),
# relative to its window.
readonly BENCH_KANATEST_BUTTONS="240 338  274 338  308 338  342 338"

bench_log() { printf 'bench: %s\n' "$*" >&2; }

bench_die() {
    bench_log "$*"
    exit 1
}

# --- Statistics ---------------------------------------------------------------

# Reads numbers, one a line, and prints "median min max".
bench_stats() {
    sort -g | awk '
        { v[NR] = $1 }
        END {
            if (NR == 0) { print "- - -"; exit }
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.6g %.6g %.6g\n", m, v[1], v[NR]
        }'
}

# Prints the values of one key from a file of samples, one a line.
bench_values() {
    local file=$1 key=$2
    [ -e "$file" ] || return 0
    awk -v key="$key" '{
        for (i = 1; i <= NF; i++) {
            if (index($i, "=") == 0) continue
            split($i, kv, "=")
            if (kv[1] == key && kv[2] != "-") print kv[2]
        }
    }' "$file"
}

# Prints, for every run found in both files, key of the first divided by key
# of the second: ratios taken pair by pair, run by run.
bench_ratios() {
    local a=$1 b=$2 key=$3
    [ -f "$a" ] && [ -f "$b" ] || return 0
    awk -v key="$key" '
        function field(k,   i, kv) {
            for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == k) return kv[2] }
            return ""
        }
        FNR == NR { v[field("run")] = field(key); next }
        { r = field("run"); x = field(key)
          if (r in v && v[r] != "" && x != "" && x != "-" && v[r] != "-" && x + 0 != 0)
              printf "%.6g\n", v[r] / x }' "$a" "$b"
}

# Waits, up to 3 s, for a moment when nothing else wants the CPU: other
# people's compilers on this small machine would otherwise land in a
# start-up time.  The reading process itself is the one running task.
bench_wait_quiet() {
    local tries=12
    while [ "$(awk '/^procs_running/ {print $2}' /proc/stat)" -gt 1 ] && [ "$tries" -gt 0 ]; do
        sleep 0.25
        tries=$((tries - 1))
    done
}

# --- The X server -------------------------------------------------------------

# Starts an Xvfb of the benchmarks' own, with no window manager.
bench_start_x() {
    xvfb_start 1024x768x24 "$BENCH_OUT/xvfb.log" || bench_die "$XVFB_ERROR"
}

# --- Programs under test ------------------------------------------------------

# The command line of each program under test.
bench_command() {
    case $1 in
    torvelin) echo "$BENCH_BUILD/torvelin" ;;
    torvelin-kept) echo "env XDG_DATA_HOME=$BENCH_OUT/kept $BENCH_BUILD/torvelin" ;;
    floor) echo "$BENCH_BUILD/bench/torvelin-bench-floor" ;;
    floor-text) echo "$BENCH_BUILD/bench/torvelin-bench-floor --text" ;;
    kanatest) echo "kanatest" ;;
    esac
}

# Whether the program reports its first paint (kanatest cannot).
bench_has_probe() { [ "$1" != kanatest ]; }

# Starts a program and prints the launcher's line (map_ms, paint_ms, hwm_kb,
# rss_kb, window, pid).  Extra launcher options come first.
bench_launch() {
    local program=$1; shift
    local probe=()
    bench_has_probe "$program" && probe=(--paint)
    # shellcheck disable=SC2046
    QT_QPA_PLATFORM=xcb "$BENCH_BUILD/bench/torvelin-bench-x" launch "${probe[@]}" "$@" \
        --log "$BENCH_OUT/$program.log" -- $(bench_command "$program")
}

# The value of key in a launcher line.
bench_field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }

bench_stop() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "$@"; do
        # Not our children (the launcher started them): wait until gone.
        local tries=100
        while kill -0 "$pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
            sleep 0.05
            tries=$((tries - 1))
        done
        kill -9 "$pid" 2>/dev/null || true
    done
}

# --- Driving windows ----------------------------------------------------------

# Runs a command every 50 ms until it prints something, up to 10 s, and
# prints that.  Polls with short sleeps: nothing here is timed.
bench_poll() {
    local what=$1 out tries=200
    shift
    while :; do
        out=$("$@" 2>/dev/null | head -n 1)
        [ -n "$out" ] && break
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || bench_die "$what"
        sleep 0.05
    done
    echo "$out"
}

# Prints the id of the first visible window whose name matches, waiting up to
# 10 s for it.
bench_wait_window() {
    local id
    id=$(bench_poll "no window named '$1' appeared" xdotool search --onlyvisible --name "$1")
    # Mapped is not yet painted: give the paint a moment.
    sleep 0.3
    echo "$id"
}

bench_wait_gone() {
    local pattern=$1 tries=200
    while xdotool search --onlyvisible --name "$pattern" 2>/dev/null | grep -q .; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || bench_die "window '$pattern' did not close"
        sleep 0.05
    done
}

# Prints "x y" of a window's client area on screen.
bench_origin() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}'
}

# Clicks the middle of a button given as "x y width height" in the client
# area of the window id.
bench_click_button() {
    local window=$1 x y w h ox oy
    read -r x y w h <<<"$2"
    read -r ox oy < <(bench_origin "$window")
    xdotool mousemove "$((ox + x + w / 2))" "$((oy + y + h / 2))" click 1
    sleep 0.15
}

# Asks a window to close as a window manager would.
bench_close() { "$BENCH_BUILD/bench/torvelin-bench-x" close "$1"; }

# Clicks a button of the main window, waits for the window it opens, and
# closes that window again.
bench_visit() {
    local main=$1 button=$2 pattern=$3 id
    bench_click_button "$main" "$button"
    id=$(bench_wait_window "$pattern")
    bench_close "$id"
    bench_wait_gone "$pattern"
}

# Opens and closes every window of Torvelin once: both drills, Classic Mode,
# Search, the three tables from the Tables menu, and About.
bench_visit_torvelin() {
    local main=$1 item id
    bench_visit "$main" "$BENCH_SIMPLE_HIRAGANA" '^SimpleHiraModeFrm$'
    bench_visit "$main" "$BENCH_SIMPLE_KATAKANA" '^SimpleKataModeFrm$'
    bench_visit "$main" "$BENCH_CLASSIC_MODE" '^Torvelin - Classic Mode$'
    bench_visit "$main" "$BENCH_SEARCH" '^Search Mode$'
    for item in 1 2 3; do
        bench_click_button "$main" "$BENCH_TABLES"
        # The menu takes the keyboard: the item-th entry, then Enter.
        xdotool key $(printf 'Down %.0s' $(seq "$item")) Return
        id=$(bench_wait_window '^Visualizzazione Tabelle$')
        bench_close "$id"
        bench_wait_gone '^Visualizzazione Tabelle$'
    done
    bench_visit "$main" "$BENCH_ABOUT" '^About$'
}

# The first visible window other than the given one.
bench_other_window() { xdotool search --onlyvisible --name . | grep -vx "$1"; }

# Opens and closes kanatest's four other windows once.
bench_visit_kanatest() {
    local main=$1 ox oy x y id name
    read -r ox oy < <(bench_origin "$main")
    set -- $BENCH_KANATEST_BUTTONS
    while [ $# -ge 2 ]; do
        x=$1 y=$2
        shift 2
        xdotool mousemove "$((ox + x))" "$((oy + y))" click 1
        id=$(bench_poll "kanatest opened no window" bench_other_window "$main")
        sleep 0.3
        name=$(xdotool getwindowname "$id")
        bench_close "$id"
        bench_wait_gone "^$name\$"
    done
}

# --- /proc ----------------------------------------------------------------------

# CPU time of a whole process in clock ticks (user + system), all threads.
bench_ticks() {
    # The command name may hold spaces: fields count from the last ")".
    sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}

# Context switches of every thread of a process, voluntary and not.
bench_switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null \
        | awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print n + 0}'
}

# Peak and current resident memory in kB: "hwm rss".
bench_memory() {
    awk '/^VmHWM:/ {h = $2} /^VmRSS:/ {r = $2} END {print h, r}' "/proc/$1/status"
}
