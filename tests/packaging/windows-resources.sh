#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows resource script with the MinGW resource compiler, as a
# Windows build would, reads the result back and checks what Windows will
# show: the 32 x 32, 256-colour icon MAINICON and the version record.
#
#   windows-resources.sh <configured torvelin.rc> <file version a.b.c.d> <product version text>

source "$(dirname "$0")/lib.sh"

script=$1
file_version=$2
product_version=$3

windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || fail "$windres is missing (scripts/packages.txt lists binutils-mingw-w64-x86-64)"
# The script needs no Windows headers, so the system's preprocessor will do.
"$windres" --preprocessor=cpp -i "$script" -O res -o "$STAGE/torvelin.res" \
    || fail "the resource script does not compile"
"$windres" -i "$STAGE/torvelin.res" -O rc -o "$STAGE/decompiled.rc"
compiled=$STAGE/decompiled.rc

# An icon group entry reads "width height colours pad", planes, bits per
# pixel: 32 x 32 with 8 bits is the 256-colour icon (a count of 256 colours
# is stored as 0).
group=$(sed -n '/^"MAINICON" 14/,/^END/p' "$compiled")
[ -n "$group" ] || fail "there is no icon group named MAINICON"
grep -q 'Has 1 elements' <<<"$group" || fail "MAINICON should hold one picture: $group"
grep -qF '"\040\040\000\000", 1, 8,' <<<"$group" || fail "MAINICON is not 32 x 32 with 256 colours: $group"

fixed=${file_version//./, }
grep -qx " FILEVERSION $fixed" "$compiled" || fail "the file version is not $file_version"
grep -qx " PRODUCTVERSION $fixed" "$compiled" || fail "the product version is not $file_version"

# Only these texts are filled in; Windows leaves the others blank.
values=$(sed -n '/BLOCK "StringFileInfo"/,/^  END/s/^ *VALUE //p' "$compiled")
expected='"CompanyName", "The Torvelin developers"
"FileDescription", "Torvelin"
"ProductName", "Torvelin"
"ProductVersion", "'"$product_version"'"'
[ "$(sort <<<"$values")" = "$(sort <<<"$expected")" ] \
    || fail "the version record's texts differ:$(diff <(sort <<<"$expected") <(sort <<<"$values"))"

pass
