# SPDX-License-Identifier: GPL-3.0-or-later
# The table scripts/bench prints: one row a figure, with Torvelin, the two
# floors and kanatest side by side, the ratio the target is about and
# whether it is met.  Reads the samples in $BENCH_OUT; figures are
# "median (minimum-maximum)" over the runs.

# "median (min-max)" of the values of key in a file, divided by scale and
# printed with the given number of decimals; "-" when there are none.
bench_cell() {
    local file=$1 key=$2 scale=${3:-1} decimals=${4:-1}
    local median min max
    read -r median min max < <(bench_values "$file" "$key" | bench_stats)
    if [ "$median" = - ]; then
        echo "-"
        return
    fi
    awk -v m="$median" -v lo="$min" -v hi="$max" -v s="$scale" -v d="$decimals" \
        'BEGIN { f = "%." d "f"; printf f " (" f "-" f ")\n", m / s, lo / s, hi / s }'
}

# The median alone, or "-".
bench_median() { bench_values "$1" "$2" | bench_median_of; }

# The median of the pairwise ratios of key between two files.
bench_ratio_cell() {
    local median min max
    read -r median min max < <(bench_ratios "$1" "$2" "$3" | bench_stats)
    [ "$median" = - ] && { echo "-"; return; }
    awk -v m="$median" -v lo="$min" -v hi="$max" 'BEGIN { printf "%.2f (%.2f-%.2f)\n", m, lo, hi }'
}

# "met" when the number compares with the limit as asked, else "missed".
bench_verdict() {
    local value=$1 op=$2 limit=$3
    [ "$value" = - ] && { echo "-"; return; }
    awk -v v="$value" -v l="$limit" -v op="$op" 'BEGIN {
        if (v < 0) v = -v
        ok = op == "<" ? v < l : op == "<=" ? v <= l : v == l
        print ok ? "met" : "missed"
    }'
}

# The cells of the four programs for one key of one set of samples.
bench_program_cells() {
    local set=$1 key=$2 scale=$3 decimals=$4 program cells=()
    for program in torvelin floor floor-text kanatest; do
        cells+=(" $(bench_cell "$BENCH_OUT/$set.$program" "$key" "$scale" "$decimals") ")
    done
    local IFS='|'
    echo "${cells[*]}"
}

# A row of the four programs with Torvelin's ratio to a reference program
# (floor or floor-text); the target, if a limit is given, is that ratio at
# most limit.
bench_reference_row() {
    local label=$1 set=$2 key=$3 scale=$4 decimals=$5 reference=$6 limit=${7:--} ratio target=- verdict=-
    local name=${reference/-text/ + text}
    if [ "$limit" != - ]; then
        ratio=$(bench_ratios "$BENCH_OUT/$set.torvelin" "$BENCH_OUT/$set.$reference" "$key" | bench_median_of)
        target="<= $limit x $name"
        verdict=$(bench_verdict "$ratio" "<=" "$limit")
    fi
    bench_row " $label " "$(bench_program_cells "$set" "$key" "$scale" "$decimals")" \
        " $(bench_ratio_cell "$BENCH_OUT/$set.torvelin" "$BENCH_OUT/$set.$reference" "$key") x $name " \
        " $target " " $verdict "
}

# A row of a figure only Torvelin has: label, value, target, verdict.
bench_torvelin_row() {
    bench_row " $1 " " $2 " " - " " - " " - " " - " " $3 " " $4 "
}

# The median of numbers read one a line.
bench_median_of() { bench_stats | cut -d' ' -f1; }

bench_row() {
    local IFS='|'
    echo "| $* |"
}

bench_table() {
    local o=$BENCH_OUT ratio

    echo
    echo "Torvelin benchmarks, $MODE run: $STARTUP_RUNS start-up rounds, $VISIT_RUNS memory rounds, $IDLE_RUNS idle rounds of $IDLE_SECONDS s; $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo
    bench_row " Metric " " Torvelin " " floor " " floor + text " " kanatest " " ratio " " target " " "
    bench_row "---" "---" "---" "---" "---" "---" "---" "---"

    # Any window that shows text loads the font database, so the start-up
    # and memory figures are measured against the window with one label.
    bench_reference_row "Start-up to first paint (ms)" startup paint_ms 1 1 floor-text 1.05
    bench_reference_row "CPU time to first paint, all threads (ms)" startup cpu_ms 1 1 floor-text
    # The moment the window manager sees the window, which kanatest reports
    # too: held to the same bar as the first paint.
    ratio=$(bench_ratios "$o/startup.torvelin" "$o/startup.floor-text" map_ms | bench_median_of)
    bench_row " Start-up to window mapped (ms) " "$(bench_program_cells startup map_ms 1 1)" \
        " $(bench_ratio_cell "$o/startup.torvelin" "$o/startup.floor-text" map_ms) x floor + text, $(bench_ratio_cell "$o/startup.torvelin" "$o/startup.kanatest" map_ms) x kanatest " \
        " <= 1.05 x floor + text " " $(bench_verdict "$ratio" "<=" 1.05) "
    bench_reference_row "Peak memory after start-up (MiB)" startup hwm_kb 1024 1 floor-text 1.05
    # 1.40 x the empty window before it was measured against floor + text.
    bench_reference_row "Peak memory after every window (MiB)" visit hwm_kb 1024 1 floor-text 1.22
    bench_row " Resident after every window closed (MiB) " "$(bench_program_cells visit rss_kb 1024 1)" \
        " - " " - " " - "

    local worst_ticks wakeups floor_wakeups
    worst_ticks=$(bench_values "$o/idle.torvelin" ticks | bench_stats | cut -d' ' -f3)
    bench_row " Idle main window: CPU ticks in $IDLE_SECONDS s " "$(bench_program_cells idle ticks 1 0)" \
        " - " " 0 in every run " " $(bench_verdict "$worst_ticks" "=" 0) "
    wakeups=$(bench_median "$o/idle.torvelin" wakeups_per_s)
    floor_wakeups=$(bench_median "$o/idle.floor" wakeups_per_s)
    bench_row " Idle main window: wakeups per s " "$(bench_program_cells idle wakeups_per_s 1 2)" \
        " - " " <= floor " " $(bench_verdict "$wakeups" "<=" "$floor_wakeups") "
    bench_torvelin_row "Idle drill, clock running: CPU ticks in $IDLE_SECONDS s" \
        "$(bench_cell "$o/idle.drill" ticks 1 0)" - -
    bench_torvelin_row "Idle drill, clock running: wakeups per s" \
        "$(bench_cell "$o/idle.drill" wakeups_per_s 1 2)" "one tick a second" -

    local mark error
    for mark in $CLOCK_MARKS; do
        error=$(awk -v m="$mark" '$2 == "mark_s=" m' "$o/clock" | bench_values /dev/stdin error_ms)
        bench_torvelin_row "Drill clock error after $mark s (ms)" "${error:--}" "< 50" \
            "$(bench_verdict "${error:--}" "<" 50)"
    done

    # Keeping progress: start-up with a database to open, an answer recorded,
    # and what a drill's answer waits for before its next kana shows.
    local kept_ratio
    kept_ratio=$(bench_ratios "$o/startup.torvelin-kept" "$o/startup.torvelin" paint_ms | bench_median_of)
    bench_torvelin_row "Start-up to first paint, progress kept (ms)" \
        "$(bench_cell "$o/startup.torvelin-kept" paint_ms 1 1), $(bench_ratio_cell "$o/startup.torvelin-kept" "$o/startup.torvelin" paint_ms) x progress off" \
        "<= 1.05 x progress off" "$(bench_verdict "${kept_ratio:--}" "<=" 1.05)"
    bench_torvelin_row "Peak memory after start-up, progress kept (MiB)" \
        "$(bench_cell "$o/startup.torvelin-kept" hwm_kb 1024 1)" - -
    local record_median record_p99
    record_median=$(grep 'what=record ' "$o/record" | bench_values /dev/stdin median_ms)
    record_p99=$(grep 'what=record ' "$o/record" | bench_values /dev/stdin p99_ms)
    bench_torvelin_row "Recording an answer, median (ms)" "${record_median:--}" "< 2" \
        "$(bench_verdict "${record_median:--}" "<" 2)"
    bench_torvelin_row "Recording an answer, 99th percentile (ms)" "${record_p99:--}" "< 2" \
        "$(bench_verdict "${record_p99:--}" "<" 2)"
    local click_kept click_off
    click_kept=$(grep 'what=click-to-paint-kept ' "$o/record" | bench_values /dev/stdin median_ms)
    click_off=$(grep 'what=click-to-paint-off ' "$o/record" | bench_values /dev/stdin median_ms)
    bench_torvelin_row "Drill answer to next kana painted, progress kept / off, median (ms)" \
        "${click_kept:--} / ${click_off:--}" - -

    local judge
    judge=$(bench_values "$o/judge" median_us)
    bench_torvelin_row "Judging a drawn stroke, median (us)" "${judge:--}" "< 2000" \
        "$(bench_verdict "${judge:--}" "<" 2000)"

    local progress size
    progress=$(bench_values "$o/progress" median_ms)
    size=$(bench_values "$o/progress" size_mib)
    bench_torvelin_row "Progress window opened over 100,000 answers of a year (ms)" "${progress:--}" "< 150" \
        "$(bench_verdict "${progress:--}" "<" 150)"
    bench_torvelin_row "The database of those answers on disk (MiB)" "${size:--}" - -
    progress=$(bench_values "$o/progress-decade" median_ms)
    size=$(bench_values "$o/progress-decade" size_mib)
    bench_torvelin_row "Progress window opened over 1,000,000 answers of ten years (ms)" "${progress:--}" "<= 150" \
        "$(bench_verdict "${progress:--}" "<=" 150)"
    bench_torvelin_row "The database of those answers on disk (MiB)" "${size:--}" - -
    local opened most
    opened=$(bench_values "$o/progress-decade" store_open_median_ms)
    most=$(bench_values "$o/progress-decade" store_open_max_ms)
    bench_torvelin_row "That database opened, as at start-up, median / most (ms)" "${opened:--} / ${most:--}" - -

    local cards median worst drift first
    cards=$(bench_values "$o/cards" cards)
    median=$(bench_values "$o/cards" period_error_median_ms)
    worst=$(bench_values "$o/cards" period_error_max_ms)
    drift=$(bench_values "$o/cards" last_card_drift_ms)
    first=$(bench_values "$o/cards" first_card_late_ms)
    bench_torvelin_row "Card period error, median of $((cards - 1)) (ms)" "${median:--}" "< 5" \
        "$(bench_verdict "${median:--}" "<" 5)"
    bench_torvelin_row "Card period error, worst (ms)" "${worst:--}" "< 25" \
        "$(bench_verdict "${worst:--}" "<" 25)"
    bench_torvelin_row "Drift of card $cards from its moment (ms)" "${drift:--}" "< 25, not growing" \
        "$(bench_verdict "${drift:--}" "<" 25)"
    bench_torvelin_row "First card after Play, late by (ms)" "${first:--}" - -

    # The voice, cold in a fresh process and warm after its first request.
    bench_torvelin_row "Kana said, cold: request to first sample in the sink (ms)" \
        "$(bench_cell "$o/voice.cold" delay_ms 1 1)" - -
    bench_torvelin_row "Kana said, warm: request to first sample in the sink (ms)" \
        "$(bench_cell "$o/voice.warm" delay_ms 1 1)" - -
    # How long the window that asked is held by its request: the answer
    # comes later, so this is the call alone.
    bench_torvelin_row "Kana said, cold: the caller held (ms)" \
        "$(bench_cell "$o/voice.cold" call_ms 1 2)" - -
    bench_torvelin_row "Kana said, warm: the caller held (ms)" \
        "$(bench_cell "$o/voice.warm" call_ms 1 2)" - -
    local held
    held=$(cat "$o/voice.cold" "$o/voice.warm" 2>/dev/null | bench_values /dev/stdin call_ms | sort -g | tail -n 1)
    bench_torvelin_row "Kana said: the longest any request held input (ms)" "${held:--}" - -

    # Paint cost, with the plain widget of the main window's size beside the
    # main window.
    local window floor_paint paint
    floor_paint=$(grep 'window=floor ' "$o/paint" | bench_values /dev/stdin median_us)
    paint=$(grep 'window=main ' "$o/paint" | bench_values /dev/stdin median_us)
    bench_row " Paint once: main (us) " " ${paint:--} " " ${floor_paint:--} " " - " " - " \
        " $(awk -v a="$paint" -v b="$floor_paint" 'BEGIN { if (b > 0) printf "%.0f x floor", a / b; else print "-" }') " \
        " - " " - "
    for window in hiragana katakana classic search table-hiragana table-katakana table-dakuon about; do
        paint=$(grep "window=$window " "$o/paint" | bench_values /dev/stdin median_us)
        bench_torvelin_row "Paint once: $window (us)" "${paint:--}" - -
    done
    echo
    echo "Ratios are medians of the ratios taken run by run (minimum-maximum in brackets)."
    echo "floor: one empty 303 x 232 Qt window; floor + text: the same with one label, which makes Qt load the font database."
    echo "Recording an answer: ProgressKeeper::record into SQLite in WAL mode with synchronous=FULL (an fsync a commit) on the disk of $BENCH_OUT, $(grep 'what=record ' "$o/record" | bench_values /dev/stdin answers) answers in a row; the drill writes each answer after the paint it asked for, so the next kana never waits on it."
    echo "kanatest reports no paint, so its start-up and CPU time are to its first window mapped."
    echo "Kana said: Voice::program().say() in torvelin-bench-voice against a PulseAudio null sink at the clips' 16 kHz, to the clip's first sample as parec reads the sink's monitor in 5 ms blocks; cold is a process's first request (the voice's process started, with Qt Multimedia, and its server connected), warm $(( ${#VOICE_CLIPS[@]} - 1 )) later requests of each run (${VOICE_CLIPS[*]}); the caller is held only while the request is written to the voice's process, whose answer that the clip is on its way comes later as a callback; the longest hold is the greatest over every request of every run."
}
