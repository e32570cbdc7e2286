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

# The voice's library comes with the package itself, not by chance through
# another package that happens to bring it in (the library check below would
# take either).
grep -qE '(^|, )libqt6multimedia6( |,|$)' <<<"$(field Depends)" \
    || fail "the package's Depends ($(field Depends)) do not name libqt6multimedia6"
# The progress store's SQLite driver, which Qt SQL loads at run time, so no
# library links it.
grep -qE '(^|, )libqt6sql6-sqlite( |,|$)' <<<"$(field Depends)" \
    || fail "the package's Depends ($(field Depends)) do not name libqt6sql6-sqlite"
# Qt's own translations, which the program loads for the buttons and labels
# of Qt's dialogs (a file dialog's "Cancel", "Look in:") in the learner's
# language.
grep -qE '(^|, )qt6-translations-l10n( |,|$)' <<<"$(field Depends)" \
    || fail "the package's Depends ($(field Depends)) do not name qt6-translations-l10n"

# Exactly what a user's system receives: nothing from the build (the
# artwork tool, the tests) may slip in.
expected_files=$(
    echo ./usr/bin/torvelin
    echo ./usr/lib/torvelin/torvelin-store.so
    echo ./usr/lib/torvelin/torvelin-voice
    echo ./usr/share/applications/torvelin.desktop
    echo ./usr/share/doc/torvelin/copyright
    echo ./usr/share/metainfo/org.example.torvelin.metainfo.xml
    for size in 16 22 24 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/torvelin.png"
    done)
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }')
[ "$(sort <<<"$files")" = "$(sort <<<"$expected_files")" ] \
    || fail "the package's files differ from the expected ones:$(diff <(sort <<<"$expected_files") <(sort <<<"$files"))"

root=$STAGE/root
dpkg-deb --extract "$deb" "$root"

# The copyright file, in Debian's machine-readable format: every Files
# stanza has its Copyright and a License whose text stands in a paragraph
# of its own; the program is under the GPL, and the clips under the voice's
# licence, with the voice's credit and licence word for word as
# resources/sounds/CREDITS gives them.
copyright=$root/usr/share/doc/torvelin/copyright
[ -f "$copyright" ] || fail "the package has no usr/share/doc/torvelin/copyright"
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "the copyright file does not declare the machine-readable format: $(head -n 1 "$copyright")"
# Prints "files|copyright|licence" for each Files stanza, and "licence|text"
# lines for the stand-alone License paragraphs' first lines.
stanzas=$(awk -v RS= '
    /^Files:/ {
        files = $0; sub(/^Files: */, "", files); sub(/\n.*/, "", files)
        copyright = match($0, /\nCopyright: [^\n]+/) ? substr($0, RSTART + 12, RLENGTH - 12) : ""
        licence = match($0, /\nLicense: [^\n]+/) ? substr($0, RSTART + 10, RLENGTH - 10) : ""
        print "files|" files "|" copyright "|" licence
    }
    /^License:/ { name = $0; sub(/^License: */, "", name); sub(/\n.*/, "", name); print "licence|" name }
    ' "$copyright")
licence_of() { awk -F'|' -v f="$1" '$1 == "files" && $2 == f { print $4 }' <<<"$stanzas"; }
while IFS='|' read -r _ files holder licence; do
    [ -n "$holder" ] && [ -n "$licence" ] || fail "the copyright file's stanza for '$files' lacks its Copyright or License"
    grep -qx "licence|$licence" <<<"$stanzas" || fail "the copyright file gives no text of the licence '$licence'"
done < <(grep '^files|' <<<"$stanzas")
[ "$(licence_of '*')" = GPL-3+ ] || fail "the copyright file puts the program under '$(licence_of '*')', not GPL-3+"
[ "$(licence_of 'resources/sounds/*.wav')" = CC-BY-3.0 ] \
    || fail "the copyright file puts the clips under '$(licence_of 'resources/sounds/*.wav')', not CC-BY-3.0"
voice_licence=$(awk -v RS= '/^License: CC-BY-3.0\n/' "$copyright" | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//')
credits=$(dirname "$0")/../../resources/sounds/CREDITS
[ "$voice_licence" = "$(tr -d '\r' <"$credits")" ] \
    || fail "the copyright file's CC-BY-3.0 text is not resources/sounds/CREDITS:$(diff <(echo "$voice_licence") <(tr -d '\r' <"$credits"))"
grep -q 'HTS Voice "Mei"' <<<"$voice_licence" && grep -q 'Nagoya Institute of Technology' <<<"$voice_licence" \
    && grep -q 'Creative Commons Attribution 3.0' <<<"$voice_licence" \
    || fail "the copyright file lacks the voice's credit or licence"
# The kana's strokes, under KanjiVG's own licence and with its credit.
[ "$(licence_of 'strokes/kanjivg/*.svg')" = CC-BY-SA-3.0 ] \
    || fail "the copyright file puts the strokes under '$(licence_of 'strokes/kanjivg/*.svg')', not CC-BY-SA-3.0"
awk -v RS= '/^License: CC-BY-SA-3.0\n/' "$copyright" | grep -q 'http://kanjivg.tagaini.net' \
    || fail "the copyright file's CC-BY-SA-3.0 text does not credit KanjiVG"
exe=$root/usr/bin/torvelin
# The voice's process, which the program starts the first time it speaks:
# it links Qt Multimedia, which the executable does not.
voice=$root/usr/lib/torvelin/torvelin-voice
# The progress store's plugin, loaded when progress is first kept: it links
# Qt SQL, which the executable does not.
store=$root/usr/lib/torvelin/torvelin-store.so
for binary in "$exe" "$voice" "$store"; do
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

for binary in "$exe" "$voice" "$store"; do
    needed=$(readelf --dynamic "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [ -n "$needed" ] || fail "readelf found no linked libraries in the packaged ${binary#"$root"}"
    for soname in $needed; do
        path=$(ldd "$binary" | awk -v name="$soname" '$1 == name { print $3 }')
        [ -n "$path" ] || fail "the loader does not find $soname"
        expect_brought_in "$soname" "$path"
    done
done

# The packaged voice runs with the system's libraries and carries the
# clips: asked for one where no sound server listens (named, so that
# libpulse starts none), it answers that nothing is heard, not that it has
# no such clip.
heard=$(echo "say ka" | PULSE_SERVER="unix:$STAGE/no-sound-server" "$voice" 2>&1) \
    || fail "the packaged voice failed: $heard"
[ "$heard" = unheard ] || fail "the packaged voice answered '$heard' to a request for ka with no sound server"

# Qt loads its platform plugin at run time, so no NEEDED entry names it.
plugin=$(dpkg --search '*/platforms/libqxcb.so' 2>/dev/null | head -n 1 | cut -d' ' -f2)
[ -n "$plugin" ] || fail "no installed package ships Qt's X11 platform plugin"
expect_brought_in "Qt's X11 platform plugin" "$plugin"

# The packaged executable, with only the system's libraries, shows its main
# window on an X server of its own.
source "$(dirname "$0")/../e2e/lib.sh"
trap 'e2e_cleanup; packaging_cleanup' EXIT
# A learner who keeps progress: the file is there, and the packaged program
# opens it after its first paint through its store plugin and the SQLite
# driver, which sets the schema up.
export XDG_DATA_HOME=$STAGE/data
kept=$XDG_DATA_HOME/Torvelin/Torvelin/progress.sqlite
mkdir -p "$(dirname "$kept")"
: >"$kept"
e2e_start "$exe"
e2e_shot packaged-main-window >/dev/null
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the packaged program ended after showing its window"
schema_set() { [ "$(sqlite3 "$kept" 'PRAGMA user_version')" -gt 0 ]; }
e2e_poll 10 schema_set || fail "the packaged program did not open the kept progress: $(cat "$E2E_DIR/app.log")"

pass
