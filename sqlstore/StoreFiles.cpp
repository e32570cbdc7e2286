// SPDX-License-Identifier: GPL-3.0-or-later
// The database as files: the daily backups, export and import, a damaged
// file moved aside, and forgetting it all.
#include "sqlstore/ScratchDatabase.h"
#include "sqlstore/SqlProgressStore.h"
#include "sqlstore/StoreRows.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <limits>

namespace {

const QStringList JournalSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm")};
// The database files the store makes beside the progress file for a moment.
const QString ImportSuffix = QStringLiteral(".import");
const QString FreshSuffix = QStringLiteral(".fresh");
constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;

// A database file and whatever SQLite keeps beside it.
void removeDatabase(const QString &file)
{
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
}

// The one path a file has, through links and dots, whether it is there yet
// or not.
QString canonical(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

QString importBackupStem(const QString &file, const QString &date)
{
    return QStringLiteral("%1-%2-before-import").arg(QFileInfo(file).completeBaseName(), date);
}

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
    // The daily ones only: the date alone after the name.
    const QString pattern = QFileInfo(file).completeBaseName() + QStringLiteral("-[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9].sqlite");
    // The date in the name sorts them.
    return dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::Reversed);
}

QString SqlProgressStore::importBackup(const QString &file)
{
    const QDir dir(backupFolder(file));
    const QStringList found = dir.entryList({importBackupStem(file, QStringLiteral("*")) + QStringLiteral("*.sqlite")}, QDir::Files);
    return found.isEmpty() ? QString() : dir.filePath(found.first());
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

bool SqlProgressStore::isOwnFile(const QString &path) const
{
    const QString target = canonical(path);
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), JournalSuffixes[0], JournalSuffixes[1], ImportSuffix, FreshSuffix}) {
        if (target == canonical(m_file + suffix))
            return true;
    }
    return target.startsWith(canonical(backupFolder(m_file)) + QLatin1Char('/'));
}

StoreStatus SqlProgressStore::exportTo(const QString &file)
{
    if (!isOpen())
        return {StoreStatus::NotKept, {}};
    // Renamed over the database, the copy would leave the log of the one it
    // replaced beside it, and the next start would find them damaged.
    if (isOwnFile(file))
        return {StoreStatus::OwnFile, file};
    const QString part = file + QStringLiteral(".part");
    if (StoreStatus status = vacuumInto(part); !status.ok())
        return status;
    if (!replaceFile(part, file)) {
        QFile::remove(part);
        return {StoreStatus::CannotWrite, file};
    }
    return {};
}

StoreStatus SqlProgressStore::checkSource(QSqlDatabase &source)
{
    QSqlQuery query(source);
    auto scalar = [&](const QString &sql) {
        const QVariant value = query.exec(sql) && query.next() ? query.value(0) : QVariant();
        query.finish();
        return value;
    };
    // Nothing the file's schema says runs while its rows are read.
    scalar(QStringLiteral("PRAGMA trusted_schema = OFF"));
    const QVariant id = scalar(QStringLiteral("PRAGMA application_id"));
    if (!id.isValid())
        return {StoreStatus::NotProgressFile, query.lastError().text()};
    if (id.toInt() != ApplicationId)
        return {StoreStatus::NotProgressFile, {}};
    if (const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt(); version < 1 || version > SchemaVersion)
        return {version > SchemaVersion ? StoreStatus::NewerFile : StoreStatus::NotProgressFile, {}};
    if (scalar(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"))
        return {StoreStatus::DamagedFile, query.lastError().text()};
    if (const QString problem = StoreRows::answersProblem(source); !problem.isEmpty())
        return {StoreStatus::NotProgressFile, problem};
    return {};
}

StoreStatus SqlProgressStore::checkImport(const QString &file) const
{
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0)
        return {StoreStatus::NotProgressFile, file};
    ScratchDatabase source(file, true);
    if (!source.open())
        return {StoreStatus::NotProgressFile, source.db().lastError().text()};
    return checkSource(source.db());
}

StoreStatus SqlProgressStore::freshFrom(const QString &fresh, QSqlDatabase &source, qint64 latestMs, bool skipDamage,
                                        int *carried)
{
    removeDatabase(fresh);
    StoreRows::Copied copied;
    QString written;
    {
        ScratchDatabase target(fresh);
        if (!target.open())
            return {StoreStatus::CannotWrite, target.db().lastError().text()};
        // A file nobody reads until it is whole: a crash leaves it to be
        // made again, so it needs no journal.
        QSqlQuery(target.db()).exec(QStringLiteral("PRAGMA journal_mode = OFF"));
        if (StoreStatus status = upgrade(target.db(), 0, SchemaVersion); !status.ok())
            return status;
        copied = StoreRows::copyAnswers(source, target.db(), latestMs, skipDamage);
        written = copied.writeError;
        if (written.isEmpty() && (skipDamage || copied.readError.isEmpty())) {
            StoreRows::copySettings(source, target.db());
            written = StoreRows::replayMemory(target.db());
        }
    }
    StoreStatus status;
    if (!written.isEmpty())
        status = {StoreStatus::CannotWrite, written};
    else if (!skipDamage && !copied.readError.isEmpty())
        status = {StoreStatus::DamagedFile, copied.readError};
    else if (!skipDamage && copied.answers == 0 && copied.skipped > 0)
        status = {StoreStatus::DamagedFile, QStringLiteral("no answer that makes sense")};
    if (!status.ok())
        removeDatabase(fresh);
    *carried = copied.answers;
    return status;
}

StoreStatus SqlProgressStore::importFrom(const QString &file, qint64 nowMs)
{
    if (!isOpen())
        return {StoreStatus::NotKept, {}};
    if (m_readOnly)
        return {StoreStatus::NewerVersion, {}};
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0)
        return {StoreStatus::NotProgressFile, file};
    // The file is read through SQLite, its log and all, into a fresh file
    // of the program's own, before anything here changes.
    const QString incoming = m_file + ImportSuffix;
    {
        ScratchDatabase source(file, true);
        if (!source.open())
            return {StoreStatus::NotProgressFile, source.db().lastError().text()};
        StoreStatus status = checkSource(source.db());
        int carried = 0;
        if (status.ok())
            status = freshFrom(incoming, source.db(), nowMs + DayMs, false, &carried);
        if (!status.ok())
            return status;
    }
    const QString folder = backupFolder(m_file);
    const QString backup = freeName(folder, importBackupStem(m_file, localDate(nowMs)));
    StoreStatus status = QDir().mkpath(folder) ? StoreStatus{} : StoreStatus{StoreStatus::CannotWrite, folder};
    if (status.ok())
        status = vacuumInto(backup);
    if (status.ok())
        status = swapIn(incoming);
    removeDatabase(incoming);
    if (!status.ok()) {
        QFile::remove(backup);
        return status;
    }
    // One backup of the progress an import replaced: the latest.
    const QDir dir(folder);
    for (const QString &earlier : dir.entryList({importBackupStem(m_file, QStringLiteral("*")) + QStringLiteral("*.sqlite")}, QDir::Files)) {
        if (dir.filePath(earlier) != backup)
            QFile::remove(dir.filePath(earlier));
    }
    return {};
}

// The imported answers take the place of the kept ones inside the database,
// in one transaction: another copy of the program that holds it keeps its
// later answers in the same file.
StoreStatus SqlProgressStore::swapIn(const QString &incoming)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("ATTACH DATABASE ? AS incoming"));
    query.addBindValue(incoming);
    if (!query.exec())
        return failure(query);
    StoreStatus status;
    // The running totals go with the answers they count (a trigger for each
    // answer deleted would cost more than the import itself).
    for (const char *statement : {"BEGIN IMMEDIATE", "DELETE FROM main.answers", "DELETE FROM main.kana_totals",
                                  "DELETE FROM main.taken_for", "DELETE FROM main.minute_totals", "DELETE FROM main.memory",
                                  "INSERT INTO main.answers (at_ms, script, kana, given, right, hinted, response_ms, graded)"
                                  " SELECT at_ms, script, kana, given, right, hinted, response_ms, graded"
                                  " FROM incoming.answers ORDER BY id",
                                  "INSERT INTO main.memory SELECT * FROM incoming.memory",
                                  "INSERT OR REPLACE INTO main.settings SELECT * FROM incoming.settings", "COMMIT"}) {
        if (!query.exec(QLatin1StringView(statement))) {
            status = failure(query);
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
            break;
        }
    }
    query.exec(QStringLiteral("DETACH DATABASE incoming"));
    return status;
}

QString SqlProgressStore::moveAside(qint64 nowMs, const QString &kind, const QString &why)
{
    close();
    const QFileInfo info(m_file);
    const QString aside = freeName(info.absolutePath(), QStringLiteral("%1-%2-%3").arg(info.completeBaseName(), kind, localDate(nowMs)));
    if (!QFile::rename(m_file, aside))
        return {};
    // The log goes with the file it belongs to; the shared-memory index is
    // rebuilt from them.
    QFile::rename(m_file + JournalSuffixes[0], aside + JournalSuffixes[0]);
    QFile::remove(m_file + JournalSuffixes[1]);
    qWarning("progress: %s cannot be kept in (%s): moved to %s", qPrintable(m_file), qPrintable(why), qPrintable(aside));
    return aside;
}

StoreStatus SqlProgressStore::startAfresh(qint64 nowMs, const QString &kind, const QString &why)
{
    const QString aside = moveAside(nowMs, kind, why);
    if (aside.isEmpty())
        return {StoreStatus::CannotWrite, m_file};
    if (StoreStatus status = openFile(false); !status.ok())
        return status;
    if (StoreStatus status = setUp(nowMs); !status.ok())
        return status;
    return {StoreStatus::ForeignFile, aside};
}

// A damaged database: every answer that can still be read goes into a fresh
// one, which takes its place, and the damaged file is kept beside it.
StoreStatus SqlProgressStore::carryOver(qint64 nowMs, const QString &why)
{
    const QString fresh = m_file + FreshSuffix;
    int carried = 0;
    close();
    bool filled = false;
    {
        // The learner's own answers, whatever the clock said when they were kept.
        ScratchDatabase damaged(m_file, true);
        // A schema entry that points past the end of a cut-off file leaves
        // the rest of the schema readable.
        filled = damaged.open() && QSqlQuery(damaged.db()).exec(QStringLiteral("PRAGMA writable_schema = ON"))
            && freshFrom(fresh, damaged.db(), std::numeric_limits<qint64>::max(), true, &carried).ok();
    }
    const QString aside = moveAside(nowMs, QStringLiteral("damaged"), why);
    if (aside.isEmpty()) {
        removeDatabase(fresh);
        return {StoreStatus::CannotWrite, m_file};
    }
    if (filled && !replaceFile(fresh, m_file))
        carried = 0;
    removeDatabase(fresh);
    if (StoreStatus status = openFile(false); !status.ok())
        return status;
    if (StoreStatus status = setUp(nowMs); !status.ok())
        return status;
    return {carried > 0 ? StoreStatus::Recovered : StoreStatus::MovedAside, aside};
}

StoreStatus SqlProgressStore::markForgotten()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(query);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (name, value) VALUES (?, '1')"));
    query.addBindValue(QString(StoreRows::ForgottenMark));
    if (!query.exec() || !query.exec(QStringLiteral("COMMIT"))) {
        const StoreStatus status = failure(query);
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return status;
    }
    return {};
}

StoreStatus SqlProgressStore::forget()
{
    const QString file = m_file;
    // Another copy holding the files finds the mark at its next answer.
    if (isOpen() && !m_readOnly)
        markForgotten();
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
