// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QTimeZone>

// Days as a learner lives them: local calendar days that change at
// DayStartHour rather than at midnight, so that a late evening's practice
// still counts for the day it began and a learner who practises at about
// the same hour every day has a day between any two sessions.  Days are
// worked out from the local date and time (QDate), so a change to or from
// summer time moves no moment to another day.
//
// A day is numbered by its date: days since 1 January 1970.
//
// The time zone is given, never read here, so the rules and their tests do
// not depend on the machine's; local() is the machine's own, for the
// program.
class LearnerDays
{
public:
    // 4 a.m., as the large review programs count days.
    static constexpr int DayStartHour = 4;

    explicit LearnerDays(const QTimeZone &zone, int dayStartHour = DayStartHour);
    // The calendar of the machine's time zone.
    static LearnerDays local();

    // The learner's day a moment falls on.
    qint64 dayOf(qint64 ms) const;
    // The moment a learner's day begins, in milliseconds since the epoch.
    qint64 startOf(qint64 day) const;
    // The beginnings of `count` days from `firstDay` on and the end of the
    // last: count + 1 moments, each day running from one to the next.
    QList<qint64> bounds(qint64 firstDay, int count) const;
    // Learner days from one moment to a later one; 0 when it is not later.
    int daysBetween(qint64 fromMs, qint64 toMs) const;

    // The date a learner's day is named by, and the day of a date.
    static QDate dateOf(qint64 day) { return QDate::fromJulianDay(day + EpochJulianDay); }
    static qint64 dayOfDate(QDate date) { return date.toJulianDay() - EpochJulianDay; }

private:
    static constexpr qint64 EpochJulianDay = 2440588; // 1 January 1970

    QTimeZone m_zone;
    int m_dayStartHour;
};
