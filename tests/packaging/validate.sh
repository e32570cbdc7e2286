#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a scratch folder as a package would and
# checks what the desktop reads from it: the desktop entry and the AppStream
# metadata pass Debian's validators and agree with each other, the entry's
# command and icon are installed, and every icon size holds a picture of
# that size.
#
#   validate.sh <build folder> <version the program reports>

source "$(dirname "$0")/lib.sh"

build=$1
version=$2
stage_install "$build"

entry=$STAGE/usr/share/applications/torvelin.desktop
[ -f "$entry" ] || fail "no desktop entry at ${entry#"$STAGE"}"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"

metainfo=$(find "$STAGE/usr/share/metainfo" -name '*.metainfo.xml')
[ "$(wc -w <<<"$metainfo")" -eq 1 ] || fail "expected one AppStream file, found: $metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the AppStream metadata"
# The tree check also finds the desktop entry the metadata launches.
appstreamcli validate-tree --no-net "$STAGE/usr" || fail "appstreamcli rejects the installed tree"

# A release whose version is not the program's own would show the wrong
# version in software centres.
newest=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the newest release in the metadata is '$newest', the program reports '$version'"

entry_key() { sed -n "s/^$1=//p" "$entry"; }
command=$(entry_key Exec | cut -d' ' -f1)
[ -x "$STAGE/usr/bin/$command" ] || fail "the entry runs '$command', which is not installed in usr/bin"

icon=$(entry_key Icon)
for size in 16 22 24 32 48 64 128 256; do
    png=$STAGE/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}x$size icon '$icon' installed"
    actual=$(identify -format '%wx%h' "$png")
    [ "$actual" = "${size}x$size" ] || fail "the ${size}x$size icon is $actual"
done

pass
