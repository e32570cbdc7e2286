// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/LearnerDays.h"

#include <QDateTime>
#include <QList>

#include <algorithm>

// Converts between moments and numbered days by way of the local date in m_zone. dayOf() and
// startOf() do the work; daysBetween() and bounds() are built on them.
LearnerDays::LearnerDays(const QTimeZone &zone, int dayStartHour)
    : m_zone(zone)
    , m_dayStartHour(dayStartHour)
{
}

LearnerDays LearnerDays::local()
{
    return LearnerDays(QTimeZone::systemTimeZone());
}

qint64 LearnerDays::dayOf(qint64 ms) const
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, m_zone);
    // With a start hour of 4, 03:59 on 5 May belongs to 4 May and 04:00 to 5 May.
    const QDate date = at.time().hour() < m_dayStartHour ? at.date().addDays(-1) : at.date();
    return dayOfDate(date);
}

qint64 LearnerDays::startOf(qint64 day) const
{
    // Where summer time skips the hour the day begins at, it begins at the
    // first hour the clock shows.
    const QDate date = dateOf(day);
    for (int hour = m_dayStartHour; hour < 24; ++hour) {
        const QDateTime start(date, QTime(hour, 0), m_zone);
        // The hour is compared too, because Qt may shift a skipped time to a valid one instead of
        // reporting it invalid.
        if (start.isValid() && start.time().hour() == hour)
            return start.toMSecsSinceEpoch();
    }
    return QDateTime(date, QTime(m_dayStartHour, 0), m_zone).toMSecsSinceEpoch();
}

QList<qint64> LearnerDays::bounds(qint64 firstDay, int count) const
{
    QList<qint64> all;
    all.reserve(count + 1);
    for (qint64 day = firstDay; day <= firstDay + count; ++day)
        all.append(startOf(day));
    return all;
}

int LearnerDays::daysBetween(qint64 fromMs, qint64 toMs) const
{
    return int(std::max<qint64>(0, dayOf(toMs) - dayOf(fromMs)));
}
