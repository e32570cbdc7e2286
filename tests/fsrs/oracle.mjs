// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what ts-fsrs says of seeded random review histories, for
// tst_memorymodel to compare with ours.  One line per answer:
//   history gapMs grade stability difficulty intervalDays probeMs recall
// where gapMs runs from the answer before (0 for the first), the state is
// the one after the answer, and recall is predicted probeMs after it.
import { fsrs, date_diff, forgetting_curve, default_w, FSRSVersion } from 'ts-fsrs';

const histories = Number(process.argv[2] ?? 40);
const f = fsrs({ enable_fuzz: false, enable_short_term: true, request_retention: 0.9 });

// mulberry32: the same histories on every machine.
let seed = 0x7a6b31;
function random() {
    seed |= 0; seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
const minute = 60 * 1000, day = 24 * 60 * minute;
// Gaps from minutes within a run to months away.
function gap() {
    switch (pick(0, 3)) {
    case 0: return pick(1, 59) * minute + pick(0, 59999);
    case 1: return pick(1, 23) * 60 * minute + pick(0, 59 * minute);
    case 2: return pick(1, 30) * day + pick(0, day - 1);
    default: return pick(31, 200) * day + pick(0, day - 1);
    }
}

console.log(`# ${FSRSVersion}, weights ${default_w.join(',')}`);
for (let h = 0; h < histories; ++h) {
    let memory = null;
    let at = new Date(Date.UTC(2025, 0, 1, 8, 0, 0));
    const answers = pick(3, 24);
    for (let i = 0; i < answers; ++i) {
        const gapMs = i === 0 ? 0 : gap();
        const then = new Date(at.getTime() + gapMs);
        const days = memory ? date_diff(then, at, 'days') : 0;
        const grade = pick(1, 4);
        memory = f.next_state(memory, days, grade);
        const interval = f.next_interval(memory.stability, days);
        const probeMs = pick(0, 120) * day + pick(0, day - 1);
        const recall = forgetting_curve(f.parameters.w, probeMs / day, memory.stability);
        console.log([h, gapMs, grade, memory.stability, memory.difficulty, interval, probeMs, recall].join(' '));
        at = then;
    }
}
