// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <atomic>

// A connection of its own to a second database file (a file to import, a
// fresh file being filled, a damaged one being read), closed and taken out
// of Qt SQL's registry when it goes.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(const QString &file, bool readOnly = false)
        : m_name(QStringLiteral("torvelin-scratch-%1").arg(++count()))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(file);
        if (readOnly)
            m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~ScratchDatabase()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    bool open() { return m_db.open(); }
    QSqlDatabase &db() { return m_db; }

private:
    static std::atomic_int &count()
    {
        static std::atomic_int n;
        return n;
    }

    QString m_name;
    QSqlDatabase m_db;
};
