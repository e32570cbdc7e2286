#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window looks the same in a Japanese locale as in an English one: the
# captions are Latin, and a Japanese face installed on the system (the
# Mincho of the package list) must not take them over.
#
#   captions.sh TORVELIN-SCREENSHOTS
set -euo pipefail

shots=$1
mincho=$(fc-list ':lang=ja' family | head -n 1)
if [ -z "$mincho" ]; then
    echo "no Japanese font installed (scripts/packages.txt lists fonts-ipaexfont-mincho)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for lang in C.UTF-8 ja_JP.UTF-8; do
    LANG=$lang LC_ALL=$lang LANGUAGE= QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work \
        "$shots" "$work/$lang" >/dev/null 2>"$work/$lang.log" \
        || { cat "$work/$lang.log" >&2; exit 1; }
done

status=0
count=0
for picture in "$work/C.UTF-8"/*.png; do
    name=$(basename "$picture")
    count=$((count + 1))
    if ! cmp -s "$picture" "$work/ja_JP.UTF-8/$name"; then
        echo "FAIL: $name differs in ja_JP.UTF-8 (Japanese face: $mincho)" >&2
        status=1
    fi
done
[ "$count" -gt 0 ] || { echo "FAIL: no window was saved" >&2; exit 1; }
echo "$count windows compared, ja_JP.UTF-8 against C.UTF-8"
exit "$status"
