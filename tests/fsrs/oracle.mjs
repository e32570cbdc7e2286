// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what ts-fsrs says of seeded review histories, for tst_memorymodel
// to compare with ours.  One line per answer:
//   history wallClock grade stability difficulty intervalDays probeMs recall
// where wallClock is the answer's local date and time in Europe/Berlin
// (ISO 8601, no zone), the state is the one after the answer, and recall is
// predicted probeMs after it.
//
// The reviews go through ts-fsrs's scheduler, which counts the days between
// two reviews as UTC calendar days.  Our learner's days are local dates
// that change at 4 a.m., so the scheduler is given each answer's wall clock
// less four hours, read as UTC: its calendar days are then exactly the
// learner's, summer time or not.
//
// Two kinds of history: answers minutes to months apart, and a learner who
// practises once a day at about the same hour (a jitter of 90 minutes
// either way, sometimes skipping a day), which only calendar days tell
// apart from 24-hour spans.  They run across the changes to and from
// summer time.
import { fsrs, createEmptyCard, forgetting_curve, default_w, FSRSVersion } from 'ts-fsrs';

const histories = Number(process.argv[2] ?? 40);
const dailyHistories = Number(process.argv[3] ?? 40);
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
const minute = 60 * 1000, hour = 60 * minute, day = 24 * hour;
const dayStart = 4 * hour;

// Wall clocks are kept as UTC Dates that show the local time.  The hour
// from 2 to 3 a.m. is never used: on the days summer time begins or ends
// it is missing or comes twice.
const avoidChangeHour = (wall) => (wall.getUTCHours() === 2 ? new Date(wall.getTime() + hour) : wall);
const iso = (wall) => wall.toISOString().slice(0, 19);

// Gaps from minutes within a run to months away.
function gap() {
    switch (pick(0, 3)) {
    case 0: return pick(1, 59) * minute + pick(0, 59999);
    case 1: return pick(1, 23) * hour + pick(0, 59 * minute);
    case 2: return pick(1, 30) * day + pick(0, day - 1);
    default: return pick(31, 200) * day + pick(0, day - 1);
    }
}

// Most answers right, as a learner's are.
const dailyGrade = () => [1, 2, 3, 3, 3, 3, 4, 4][pick(0, 7)];

function randomHistory() {
    const walls = [];
    let wall = new Date(Date.UTC(2025, pick(0, 11), pick(1, 28), pick(0, 23), pick(0, 59), pick(0, 59)));
    const answers = pick(3, 24);
    for (let i = 0; i < answers; ++i) {
        if (i > 0)
            wall = new Date(wall.getTime() + gap());
        wall = avoidChangeHour(wall);
        walls.push([wall, pick(1, 4)]);
    }
    return walls;
}

function dailyHistory() {
    const walls = [];
    // Around the changes of March and October 2026, at a morning, evening
    // or late-night hour: 23:30 and 00:30 are one learner day.
    const first = Date.UTC(2026, [2, 9][pick(0, 1)], pick(1, 25));
    const usual = [10 * hour, 19 * hour, 23 * hour + 30 * minute][pick(0, 2)];
    const days = pick(20, 60);
    for (let d = 0; d < days; ++d) {
        if (random() < 0.15)
            continue;
        let wall = avoidChangeHour(new Date(first + d * day + usual + pick(-90, 90) * minute + pick(0, 59999)));
        walls.push([wall, dailyGrade()]);
        // Now and then the kana comes again in the same run.
        if (random() < 0.2)
            walls.push([new Date(wall.getTime() + pick(1, 10) * minute), dailyGrade()]);
    }
    return walls;
}

console.log(`# ${FSRSVersion}, weights ${default_w.join(',')}`);
const all = [];
for (let h = 0; h < histories; ++h)
    all.push(randomHistory());
for (let h = 0; h < dailyHistories; ++h)
    all.push(dailyHistory());
all.forEach((walls, h) => {
    const asScheduled = (wall) => new Date(wall.getTime() - dayStart);
    let card = createEmptyCard(asScheduled(walls[0][0]));
    for (const [wall, grade] of walls) {
        card = f.next(card, asScheduled(wall), grade).card;
        const interval = f.next_interval(card.stability, card.elapsed_days);
        const probeMs = pick(0, 120) * day + pick(0, day - 1);
        const recall = forgetting_curve(f.parameters.w, probeMs / day, card.stability);
        console.log([h, iso(wall), grade, card.stability, card.difficulty, interval, probeMs, recall].join(' '));
    }
});
