#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder and checks it without a
# container: its name and fields, its file list, that its declared Depends
# bring in every shared library the executable links and the platform plugin
# Qt loads on X11, and that the packaged executable starts and shows its
# main window.
#
#   package.sh <build folder> <package version>

source "$(dirname "$0")/lib.sh"

build=$1
version=$2

log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$STAGE" 2>&1) \
    || { printf '%s\n' "$log" >&2; fail "cpack failed"; }
deb=$STAGE/torvelin_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"); it made: $(cd "$STAGE" && echo *.deb)"

field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "the package's $1 is '$(field "$1")', expected '$2'"
}
expect_field Package torvelin
expect_field Version "$version"
expect_field Section education
expect_field Maintainer "The Torvelin developers <torvelin@example.org>"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the package has no long description"

# Exactly what a user's system receives: nothing from the build (the
# artwork tool, the tests) may slip in.
expected_files=$(
    echo ./usr/bin/torvelin
    echo ./usr/lib/torvelin/torvelin-voice.so
    echo ./usr/share/applications/torvelin.desktop
    echo ./usr/share/metainfo/org.example.torvelin.metainfo.xml
    for size in 16 22 24 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/torvelin.png"
    done)
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }')
[ "$(sort <<<"$files")" = "$(sort <<<"$expected_files")" ] \
    || fail "the package's files differ from the expected ones:$(diff <(sort <<<"$expected_files") <(sort <<<"$files"))"

root=$STAGE/root
dpkg-deb --extract "$deb" "$root"
exe=$root/usr/bin/torvelin
# The voice plugin, which the program loads the first time it speaks: it
# links Qt Multimedia, which the executable does not.
voice=$root/usr/lib/torvelin/torvelin-voice.so
for binary in "$exe" "$voice"; do
    file --brief "$binary" | grep -q ', stripped' || fail "the packaged ${binary#"$root"} keeps its debugging symbols"
    if readelf --dynamic "$binary" | grep -E 'R(UN)?PATH'; then
        fail "the packaged ${binary#"$root"} carries a run path; it must find its libraries where the system keeps them"
    fi
done

# The names a dependency field gives, alternatives included, versions dropped.
package_names() { tr ',|' '\n' | sed -e 's/(.*)//' -e 's/:any//' -e 's/[[:space:]]//g' | grep .; }

declared=$(field Depends | package_names) || fail "the package declares no dependencies"
# A library also arrives when a declared package depends on the one that
# ships it.
brought_in=$(
    echo "$declared"
    for dep in $declared; do
        dpkg-query --show --showformat='${Depends}, ${Pre-Depends}\n' "$dep" 2>/dev/null | package_names || true
    done | sort -u)

# The installed package that owns a file; Debian's merged /usr means the
# loader's path may be the other spelling of the one dpkg recorded.
owner_of() {
    local path
    for path in "$1" "/usr$1" "${1#/usr}"; do
        dpkg --search "$path" 2>/dev/null | grep -v '^diversion' | head -n 1 | cut -d: -f1 | grep . && return
    done
    return 1
}

expect_brought_in() {
    local what=$1 owner
    owner=$(owner_of "$2") || fail "no installed package ships $what ($2)"
    grep -qx "$owner" <<<"$brought_in" \
        || fail "$what comes from $owner, which the package's Depends ($(field Depends)) do not bring in"
}

for binary in "$exe" "$voice"; do
    needed=$(readelf --dynamic "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [ -n "$needed" ] || fail "readelf found no linked libraries in the packaged ${binary#"$root"}"
    for soname in $needed; do
        path=$(ldd "$binary" | awk -v name="$soname" '$1 == name { print $3 }')
        [ -n "$path" ] || fail "the loader does not find $soname"
        expect_brought_in "$soname" "$path"
    done
done

# Qt loads its platform plugin at run time, so no NEEDED entry names it.
plugin=$(dpkg --search '*/platforms/libqxcb.so' 2>/dev/null | head -n 1 | cut -d' ' -f2)
[ -n "$plugin" ] || fail "no installed package ships Qt's X11 platform plugin"
expect_brought_in "Qt's X11 platform plugin" "$plugin"

# The packaged executable, with only the system's libraries, shows its main
# window on an X server of its own.
source "$(dirname "$0")/../e2e/lib.sh"
trap 'e2e_cleanup; packaging_cleanup' EXIT
e2e_start "$exe"
e2e_shot packaged-main-window >/dev/null
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the packaged program ended after showing its window"

pass
