// SPDX-License-Identifier: GPL-3.0-or-later
// The database as files: the daily backups, export and import, a damaged
// file moved aside, and forgetting it all.
#include "sqlstore/SqlProgressStore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

const QStringList JournalSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm")};

QString localDate(qint64 nowMs)
{
    return QDateTime::fromMSecsSinceEpoch(nowMs).date().toString(Qt::ISODate);
}

// Replaces `target` with `from` in one step, as rename(2) does.
bool replaceFile(const QString &from, const QString &target)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) == 0;
}

// A name beside `file` that is not taken yet: base-what-date.sqlite, then
// base-what-date-2.sqlite, and so on.
QString freeName(const QString &folder, const QString &stem)
{
    const QDir dir(folder);
    QString name = dir.filePath(stem + QStringLiteral(".sqlite"));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = dir.filePath(QStringLiteral("%1-%2.sqlite").arg(stem).arg(n));
    return name;
}

} // namespace

QString SqlProgressStore::backupFolder(const QString &file)
{
    return QFileInfo(file).absoluteDir().filePath(QStringLiteral("backups"));
}

QStringList SqlProgressStore::backups(const QString &file)
{
    const QDir dir(backupFolder(file));
    const QString pattern = QFileInfo(file).completeBaseName() + QStringLiteral("-*.sqlite");
    // The date in the name sorts them.
    return dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::Reversed);
}

StoreStatus SqlProgressStore::vacuumInto(const QString &target) const
{
    // VACUUM INTO writes one consistent copy of the whole database, whatever
    // the log still holds, and refuses a file that is there already.
    QFile::remove(target);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(target);
    if (!query.exec()) {
        const StoreStatus status = failure(query);
        QFile::remove(target);
        return status;
    }
    return {};
}

StoreStatus SqlProgressStore::backUpDaily(qint64 nowMs)
{
    if (!isOpen())
        return {StoreStatus::NotKept, {}};
    const QDir folder(backupFolder(m_file));
    const QString stem = QFileInfo(m_file).completeBaseName();
    const QString today = folder.filePath(QStringLiteral("%1-%2.sqlite").arg(stem, localDate(nowMs)));
    if (QFileInfo::exists(today))
        return {};
    if (!QDir().mkpath(folder.path()))
        return {StoreStatus::CannotWrite, folder.path()};
    // Written under a passing name and renamed when whole, so that a backup
    // under its real name is never a half-written one.
    const QString part = folder.filePath(QStringLiteral(".%1.part").arg(QFileInfo(today).fileName()));
    if (StoreStatus status = vacuumInto(part); !status.ok())
        return status;
    if (!replaceFile(part, today)) {
        QFile::remove(part);
        return {StoreStatus::CannotWrite, today};
    }
    const QStringList kept = backups(m_file);
    for (int i = BackupsKept; i < kept.size(); ++i)
        QFile::remove(folder.filePath(kept[i]));
    return {};
}

StoreStatus SqlProgressStore::exportTo(const QString &file)
{
    if (!isOpen())
        return {StoreStatus::NotKept, {}};
    const QString part = file + QStringLiteral(".part");
    if (StoreStatus status = vacuumInto(part); !status.ok())
        return status;
    if (!replaceFile(part, file)) {
        QFile::remove(part);
        return {StoreStatus::CannotWrite, file};
    }
    return {};
}

StoreStatus SqlProgressStore::checkImport(const QString &file) const
{
    if (!QFileInfo(file).isFile())
        return {StoreStatus::NotProgressFile, file};
    const QString name = m_connection + QStringLiteral("-import");
    StoreStatus status;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        auto scalar = [&](const QString &sql) {
            return query.exec(sql) && query.next() ? query.value(0) : QVariant();
        };
        if (!db.open()) {
            status = {StoreStatus::NotProgressFile, db.lastError().text()};
        } else if (const QVariant id = scalar(QStringLiteral("PRAGMA application_id")); !id.isValid()) {
            status = {StoreStatus::NotProgressFile, query.lastError().text()};
        } else if (id.toInt() != ApplicationId) {
            status = {StoreStatus::NotProgressFile, {}};
        } else if (const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
                   version < 1 || version > SchemaVersion) {
            status = {version > SchemaVersion ? StoreStatus::NewerFile : StoreStatus::NotProgressFile, {}};
        } else if (scalar(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok")) {
            status = {StoreStatus::DamagedFile, query.lastError().text()};
        } else if (!scalar(QStringLiteral("SELECT count(*) FROM answers")).isValid()
                   || !scalar(QStringLiteral("SELECT count(*) FROM memory")).isValid()) {
            status = {StoreStatus::DamagedFile, query.lastError().text()};
        }
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return status;
}

StoreStatus SqlProgressStore::importFrom(const QString &file, qint64 nowMs)
{
    if (!isOpen())
        return {StoreStatus::NotKept, {}};
    if (StoreStatus status = checkImport(file); !status.ok())
        return status;
    // The file is copied in before anything is replaced, so that a copy
    // that fails (a full disk) leaves the kept progress as it was.
    const QString incoming = m_file + QStringLiteral(".import");
    QFile::remove(incoming);
    if (!QFile::copy(file, incoming))
        return {StoreStatus::CannotWrite, incoming};
    const QString folder = backupFolder(m_file);
    const QString stem = QFileInfo(m_file).completeBaseName();
    StoreStatus status = QDir().mkpath(folder) ? StoreStatus{} : StoreStatus{StoreStatus::CannotWrite, folder};
    if (status.ok())
        status = vacuumInto(freeName(folder, QStringLiteral("%1-%2-before-import").arg(stem, localDate(nowMs))));
    if (!status.ok()) {
        QFile::remove(incoming);
        return status;
    }
    close();
    for (const QString &suffix : JournalSuffixes)
        QFile::remove(m_file + suffix);
    if (!replaceFile(incoming, m_file)) {
        QFile::remove(incoming);
        open(m_file, false, nowMs);
        return {StoreStatus::CannotWrite, m_file};
    }
    return open(m_file, false, nowMs);
}

StoreStatus SqlProgressStore::moveAside(qint64 nowMs, const QString &why)
{
    close();
    const QFileInfo info(m_file);
    const QString aside = freeName(info.absolutePath(), QStringLiteral("%1-damaged-%2").arg(info.completeBaseName(), localDate(nowMs)));
    if (!QFile::rename(m_file, aside))
        return {StoreStatus::CannotWrite, m_file};
    // The log goes with the file it belongs to; the shared-memory index is
    // rebuilt from them.
    QFile::rename(m_file + JournalSuffixes[0], aside + JournalSuffixes[0]);
    QFile::remove(m_file + JournalSuffixes[1]);
    qWarning("progress: %s is damaged (%s): moved to %s", qPrintable(m_file), qPrintable(why), qPrintable(aside));
    if (StoreStatus status = openFile(false); !status.ok())
        return status;
    if (StoreStatus status = setUp(true, nowMs); !status.ok())
        return status;
    return {StoreStatus::MovedAside, aside};
}

StoreStatus SqlProgressStore::forget()
{
    const QString file = m_file;
    close();
    if (file.isEmpty())
        return {StoreStatus::NotKept, {}};
    bool removed = QFile::remove(file) || !QFileInfo::exists(file);
    for (const QString &suffix : JournalSuffixes)
        removed = (QFile::remove(file + suffix) || !QFileInfo::exists(file + suffix)) && removed;
    QDir backups(backupFolder(file));
    removed = (!backups.exists() || backups.removeRecursively()) && removed;
    // Copies moved aside as damaged are the learner's progress too.
    const QFileInfo info(file);
    for (const QFileInfo &aside : info.absoluteDir().entryInfoList({info.completeBaseName() + QStringLiteral("-damaged-*")}, QDir::Files))
        removed = QFile::remove(aside.filePath()) && removed;
    return removed ? StoreStatus{} : StoreStatus{StoreStatus::CannotWrite, file};
}
