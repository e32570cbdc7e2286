# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end harness: each test script sources this file, then starts the
# real program in an X server of its own (Xvfb, no window manager, so a
# window's requested position is its real one), drives it with xdotool and
# reads screenshots with ImageMagick.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$1"                    # Xvfb + the program, waits for "Torvelin"
#   id=$(e2e_wait_window "^Search Mode$")
#   e2e_click 250 60; e2e_type "ka"; e2e_shot search-ka
#   e2e_expect_pixel search-ka 100 40 "#B54151" 60
#   e2e_done
#
# Every helper fails the test with a clear message; artifacts (screenshots)
# go to $E2E_ARTIFACTS.
#
# Two settings run the same script on other desktops:
#   E2E_WM=openbox   a real window manager on the display: windows get frames,
#                    so scripts find their windows by their client areas
#                    (e2e_origin) instead of fixed screen places;
#   E2E_WM=xfwm4     another, which minimises a modal window on its own
#                    where openbox takes the windows it is transient for along;
#   E2E_LOOK=dark    the desktop palette of a dark theme: qt6ct with Fusion
#                    and its "darker" colour scheme, from a configuration of
#                    the test's own.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

E2E_ARTIFACTS=${E2E_ARTIFACTS:-${TMPDIR:-/tmp}/torvelin-e2e}
E2E_CONVERT=/usr/bin/convert
E2E_IMPORT=/usr/bin/import
E2E_APP_PID=
E2E_WM_PID=
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}
E2E_WM=${E2E_WM:-}
E2E_LOOK=${E2E_LOOK:-}
case "$E2E_WM" in '' | openbox | xfwm4) ;; *) echo "E2E_WM must be empty, openbox or xfwm4" >&2; exit 2 ;; esac
case "$E2E_LOOK" in '' | dark) ;; *) echo "E2E_LOOK must be empty or dark" >&2; exit 2 ;; esac
# Each setting keeps its artifacts apart from the plain run's.
E2E_NAME=$(basename "$0" .sh)${E2E_WM:+-$E2E_WM}${E2E_LOOK:+-$E2E_LOOK}
E2E_DIR="$E2E_ARTIFACTS/$E2E_NAME"
mkdir -p "$E2E_DIR"
# The program keeps progress only in a data folder of the test's own, which
# every run starts without: a click on "Keep my progress" never reaches the
# runner's home, and no run finds another's.
export XDG_DATA_HOME="$E2E_DIR/data"
rm -rf "$XDG_DATA_HOME"

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*" >&2; }

e2e_fail() {
    e2e_log "FAIL: $*"
    exit 1
}

e2e_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    [ -n "$E2E_WM_PID" ] && kill "$E2E_WM_PID" 2>/dev/null || true
    xvfb_stop
    wait 2>/dev/null || true
}
trap e2e_cleanup EXIT

# Polls a command every 50 ms until it succeeds or the seconds run out.
e2e_poll() {
    local seconds=$1; shift
    local tries=$((seconds * 20))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# Starts an Xvfb of the test's own, and the window manager asked for on it.
e2e_start_x() {
    xvfb_start "$E2E_SCREEN" "$E2E_DIR/xvfb.log" || e2e_fail "$XVFB_ERROR"
    case "$E2E_WM" in
        openbox) e2e_start_openbox ;;
        xfwm4) e2e_start_xfwm4 ;;
    esac
    return 0
}

# True once a window manager that follows the desktop conventions runs: it
# names its check window on the root window.
e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Starts openbox with its stock configuration on the display and waits until
# it manages windows.  Its session and cache files go to the test's folder.
e2e_start_openbox() {
    command -v openbox >/dev/null || e2e_fail "openbox is not installed (scripts/packages.txt lists it)"
    mkdir -p "$E2E_DIR/wm-cache"
    XDG_CACHE_HOME="$E2E_DIR/wm-cache" openbox --sm-disable \
        --config-file /etc/xdg/openbox/rc.xml >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_poll 10 e2e_wm_running || e2e_fail "openbox did not start on $DISPLAY"
}

# Starts xfwm4 without its compositor on the display and waits until it
# manages windows.  It wants a session bus; its settings and cache go to the
# test's folder.
e2e_start_xfwm4() {
    command -v xfwm4 >/dev/null || e2e_fail "xfwm4 is not installed (scripts/packages.txt lists it)"
    mkdir -p "$E2E_DIR/wm-cache" "$E2E_DIR/wm-config"
    XDG_CACHE_HOME="$E2E_DIR/wm-cache" XDG_CONFIG_HOME="$E2E_DIR/wm-config" \
        dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$E2E_DIR/xfwm4.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_poll 10 e2e_wm_running || e2e_fail "xfwm4 did not start on $DISPLAY"
}

# Points Qt at a qt6ct configuration of the test's own: the Fusion style with
# qt6ct's "darker" colour scheme, as a dark desktop theme gives Qt programs.
e2e_use_dark_look() {
    local scheme=/usr/share/qt6ct/colors/darker.conf
    [ -r "$scheme" ] || e2e_fail "no qt6ct colour scheme at $scheme (scripts/packages.txt lists qt6ct)"
    export XDG_CONFIG_HOME="$E2E_DIR/config"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
standard_dialogs=default
icon_theme=
CONF
    export QT_QPA_PLATFORMTHEME=qt6ct
}

# Starts the program and waits for its main window.
e2e_start_app() {
    local exe=$1
    [ -x "$exe" ] || e2e_fail "no program at $exe"
    [ "$E2E_LOOK" = dark ] && e2e_use_dark_look
    QT_QPA_PLATFORM=xcb "$exe" >"$E2E_DIR/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_MAIN=$(e2e_wait_window '^Torvelin$')
}

e2e_start() {
    e2e_start_x
    e2e_start_app "$1"
}

# Prints the id of the first visible window whose name matches the pattern,
# waiting up to 10 s for it.
e2e_find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
e2e_wait_window() {
    local id
    e2e_poll 10 e2e_find_window "$1" || e2e_fail "no window named '$1' appeared"
    id=$(e2e_find_window "$1")
    # Mapped is not yet painted: give the first paint a moment to land.
    sleep 0.3
    echo "$id"
}

# Waits until no visible window matches the pattern.
e2e_wait_gone() {
    local pattern=$1
    e2e_poll 10 bash -c "! xdotool search --onlyvisible --name '$pattern' | grep -q ." \
        || e2e_fail "window '$pattern' is still there"
}

# Prints a colour of the look the test runs in, as #RRGGBB: "field" (the
# wallpaper's bare field), "caption" (text drawn on the wallpaper) or "mark"
# (the hint's red on an answer button).
e2e_look_colour() {
    case "$E2E_LOOK:$1" in
    :field) echo "#E2E7F1" ;;
    :caption) echo "#000000" ;;
    :mark) echo "#B00000" ;;
    dark:field) echo "#222730" ;;
    dark:caption) echo "#F2F4F8" ;;
    dark:mark) echo "#FF6B6B" ;;
    *) e2e_fail "no colour '$1' in the look '$E2E_LOOK'" ;;
    esac
}

# Prints "x y width height" of a window's client area on screen.
e2e_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2}
        END {print x, y, w, h}'
}

# Prints "x y" of a window's client area on screen.
e2e_origin() { e2e_geometry "$1" | cut -d' ' -f1,2; }

# Prints "left right top bottom": the widths of the frame a window manager
# drew around a window, all 0 without one.
e2e_frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# Prints "x y width height" of a window's outer frame on screen: the window
# manager's frame around it, or the client area itself when there is none.
e2e_frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(e2e_geometry "$1")"
    read -r left right top bottom <<<"$(e2e_frame_extents "$1")"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Checks where a window stands and how big its client area is: "x y width
# height", x and y being its outer frame's top-left corner (the place a
# program asks for), width and height its client area's.
e2e_placement() {
    local frame client
    frame=$(e2e_frame_geometry "$1")
    client=$(e2e_geometry "$1")
    echo "$(echo "$frame" | cut -d' ' -f1,2) $(echo "$client" | cut -d' ' -f3,4)"
}

e2e_placed_at() { [ "$(e2e_placement "$1")" = "$2" ]; }

# A window centred by a frame it could only guess is placed again once its
# own frame is drawn, so the placement has a moment to settle.
e2e_expect_geometry() {
    local id=$1 expected=$2
    e2e_poll 2 e2e_placed_at "$id" "$expected" ||
        e2e_fail "window geometry is '$(e2e_placement "$id")', expected '$expected'"
}

e2e_click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.15; }
e2e_key() { xdotool key --clearmodifiers "$@"; sleep 0.15; }
e2e_type() { xdotool type --delay 30 "$1"; sleep 0.15; }

# Saves a screenshot of the whole screen as $E2E_DIR/<name>.png.
e2e_shot() {
    "$E2E_IMPORT" -window root "$E2E_DIR/$1.png" || e2e_fail "screenshot $1 failed"
    echo "$E2E_DIR/$1.png"
}

# Prints the colour of one pixel of a screenshot as #RRGGBB.
e2e_pixel() {
    "$E2E_CONVERT" "$E2E_DIR/$1.png" -crop "1x1+$2+$3" -depth 8 -format '#%[hex:p{0,0}]' info: | cut -c1-7
}

# Fails unless the pixel is within the given distance (per channel) of the
# expected colour.
e2e_expect_pixel() {
    local shot=$1 x=$2 y=$3 expected=$4 tolerance=${5:-8} actual
    actual=$(e2e_pixel "$shot" "$x" "$y")
    e2e_colour_near "$actual" "$expected" "$tolerance" \
        || e2e_fail "pixel ($x, $y) of $shot is $actual, expected about $expected"
}

e2e_colour_near() {
    local a=${1#\#} b=${2#\#} t=$3 i da db
    for i in 0 2 4; do
        da=$((16#${a:$i:2})); db=$((16#${b:$i:2}))
        [ $(( da > db ? da - db : db - da )) -le "$t" ] || return 1
    done
}

# Counts the pixels of a region of a screenshot within tolerance of a colour.
e2e_count_colour() {
    local shot=$1 geometry=$2 colour=$3 fuzz=${4:-10}
    "$E2E_CONVERT" "$E2E_DIR/$shot.png" -crop "$geometry" +repage -fuzz "$fuzz%" \
        -fill white +opaque "$colour" -fill black -opaque "$colour" \
        -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}

# True when a region differs between two screenshots.
e2e_regions_differ() {
    local a=$1 b=$2 geometry=$3 max
    max=$("$E2E_CONVERT" "$E2E_DIR/$a.png" "$E2E_DIR/$b.png" -crop "$geometry" +repage \
        -compose difference -composite -format '%[fx:maxima]' info:)
    awk -v m="$max" 'BEGIN { exit !(m > 0) }'
}

# Fails unless the window manager is told (WM_TRANSIENT_FOR) that a window
# belongs to its owner.
e2e_expect_transient() {
    local id=$1 owner=$2 for
    for=$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
    [ -n "$for" ] && [ "$((for))" -eq "$owner" ] \
        || e2e_fail "window $id is transient for '${for:-nothing}', not for $owner"
}

# Waits for the program to end and checks how it ended: its exit status,
# and nothing on its output but what is no fault of its own.
e2e_expect_exit() {
    local expected=$1 status=0
    e2e_poll 10 bash -c "! kill -0 $E2E_APP_PID" || e2e_fail "the program did not end"
    wait "$E2E_APP_PID" || status=$?
    E2E_APP_PID=
    e2e_check_sanitizers
    [ "$status" -eq "$expected" ] || e2e_fail "the program ended with status $status, expected $expected"
    e2e_expect_quiet
}

# Ends the program as a desktop's logout or `kill` does (SIGTERM), which it
# takes as its Exit, and checks that it ended cleanly.
e2e_terminate() {
    kill -TERM "$E2E_APP_PID" 2>/dev/null || true
    e2e_expect_exit 0
}

# The program writes to its output only when something is wrong; the one
# line Qt writes on a machine without a runtime folder is no fault of ours.
E2E_HARMLESS='^QStandardPaths: XDG_RUNTIME_DIR not set'
e2e_expect_quiet() {
    local said
    said=$(grep -vE "$E2E_HARMLESS" "$E2E_DIR/app.log" 2>/dev/null | head -n 5 || true)
    [ -z "$said" ] || e2e_fail "the program wrote: $said"
}

# Fails when the program wrote a sanitizer report (the sanitized build's
# program writes one where it goes wrong, and at exit for a leak).
e2e_check_sanitizers() {
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$E2E_DIR/app.log" 2>/dev/null; then
        e2e_fail "the program wrote a sanitizer report: $(grep -m 5 -E 'Sanitizer|runtime error:' "$E2E_DIR/app.log")"
    fi
}

# A test ends its program if it still runs, and checks that it ended
# cleanly.
e2e_done() {
    if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
        e2e_terminate
    fi
    e2e_check_sanitizers
    e2e_log "passed"
}
