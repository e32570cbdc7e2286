# SPDX-License-Identifier: GPL-3.0-or-later
# The review of a drill run as the end-to-end flows read it from the screen,
# sourced after lib.sh by the scripts that open one.
#
#   index=$(review_kana_index ROW COLUMN)     # of a button in the drill's grid
#   review_expect_miss REVIEW-ID SHOT hira INDEX

REVIEW_KANA_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../resources/kana" && pwd)"

# The grid columns that hold a button, row by row.
REVIEW_ROW_COLUMNS=(
    "0 1 2 3 4" "0 1 2 3 4" "0 1 2 3 4" "0 1 2 3 4" "0 1 2 3 4" "0 1 2 3 4" "0 1 2 3 4"
    "0 2 4" "0 1 2 3 4" "0 4" "0")

# Prints the catalogue index (0 to 45) of the answer button in a row and a
# column of the drill's grid.
review_kana_index() {
    local row=$1 column=$2 r c index=0 columns
    for ((r = 0; r < row; r++)); do
        read -r -a columns <<<"${REVIEW_ROW_COLUMNS[$r]}"
        index=$((index + ${#columns[@]}))
    done
    for c in ${REVIEW_ROW_COLUMNS[$row]}; do
        [ "$c" -lt "$column" ] && index=$((index + 1))
    done
    echo "$index"
}

# Fails unless the first picture of the review, the kana missed most, is the
# 60 x 60 picture of the kana given ("hira" or "kata" and its index), drawn
# on white as every kana picture is.  The pictures are the only wide white
# areas of the window, in either look: the first row with one is the top of
# the first picture's frame.
review_expect_miss() {
    local id=$1 shot=$2 script=$3 index=$4 x y w h left top found
    e2e_shot "$shot" >/dev/null
    read -r x y w h <<<"$(e2e_geometry "$id")"
    read -r left top <<<"$("$E2E_CONVERT" "$E2E_DIR/$shot.png" -crop "${w}x${h}+$x+$y" +repage txt:- |
        awk -F'[,: ]+' '
            /^#/ { next }
            $2 != row { row = $2; run = 0 }
            /#FFFFFF/ { if (run++ == 0) start = $1; if (run >= 56) { print start, row; exit } next }
            { run = 0 }')"
    [ -n "$top" ] || e2e_fail "$shot: the review shows no kana picture"
    "$E2E_CONVERT" "$REVIEW_KANA_DIR/$script/$(printf '%02d' "$index").png" -background white -alpha remove \
        -alpha off "$E2E_DIR/$shot-expected.png"
    # The frame is a pixel wide, and white in some looks: search around it.
    "$E2E_CONVERT" "$E2E_DIR/$shot.png" -crop "66x66+$((x + left - 2))+$((y + top - 2))" +repage \
        "$E2E_DIR/$shot-found.png"
    found=$(/usr/bin/compare -metric AE -fuzz 2% -subimage-search "$E2E_DIR/$shot-found.png" \
        "$E2E_DIR/$shot-expected.png" null: 2>&1 | cut -d' ' -f1 || true)
    [ "$found" = 0 ] || e2e_fail "$shot: the first picture of the review is not the one of $script $index"
    e2e_log "$shot: the review shows $script $index first"
}
