// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// Helpers of the progress tests: answers to keep, and a look at a database
// file from outside the store, as another program would take it.
namespace StoreFixture {

// 8:00 UTC on the first of March 2026, a fixed "now".
inline qint64 morning() { return QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch(); }
inline constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;

inline KeptAnswer answer(int n, qint64 atMs)
{
    // A spread of kana, scripts, rights and wrongs, hints and speeds.
    KeptAnswer a;
    a.atMs = atMs;
    a.script = n % 3 == 0 ? DrillScript::Katakana : DrillScript::Hiragana;
    a.kana = (n * 7) % 46;
    a.right = n % 4 != 0;
    a.given = a.right ? QStringLiteral("ok") : QStringLiteral("wrong%1").arg(n % 2);
    a.hinted = n % 5 == 0;
    a.responseMs = 700 + (n * 131) % 3000;
    return a;
}

// One value asked of a database file through a connection of its own.
inline QVariant ask(const QString &file, const QString &sql)
{
    QVariant value;
    const QString name = QStringLiteral("fixture-look");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

inline QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace StoreFixture
