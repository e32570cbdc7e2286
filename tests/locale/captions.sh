#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window looks the same in a Japanese locale as in an English one, in
# every language the program speaks: the captions are Latin (accented ones
# too: "é", "ü", "ç"), and a Japanese face installed on the system (the
# Mincho of the package list) must not take them over.
#
#   captions.sh TORVELIN-SCREENSHOTS [LANGUAGE...]
#
# The languages default to English and every shipped one.
set -euo pipefail

shots=$1
shift
languages=("$@")
[ "${#languages[@]}" -gt 0 ] || languages=(en de es fr it pt_BR)
mincho=$(fc-list ':lang=ja' family | head -n 1)
if [ -z "$mincho" ]; then
    echo "no Japanese font installed (scripts/packages.txt lists fonts-ipaexfont-mincho)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
count=0
for language in "${languages[@]}"; do
    for lang in C.UTF-8 ja_JP.UTF-8; do
        LANG=$lang LC_ALL=$lang LANGUAGE=$language QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work \
            "$shots" "$work/$language/$lang" >/dev/null 2>"$work/$language-$lang.log" \
            || { cat "$work/$language-$lang.log" >&2; exit 1; }
    done
    for picture in "$work/$language/C.UTF-8"/*.png; do
        name=$(basename "$picture")
        count=$((count + 1))
        if ! cmp -s "$picture" "$work/$language/ja_JP.UTF-8/$name"; then
            echo "FAIL: $name in $language differs in ja_JP.UTF-8 (Japanese face: $mincho)" >&2
            status=1
        fi
    done
done
[ "$count" -gt 0 ] || { echo "FAIL: no window was saved" >&2; exit 1; }
echo "$count windows compared in ${languages[*]}, ja_JP.UTF-8 against C.UTF-8"
exit "$status"
