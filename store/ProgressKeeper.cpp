// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProgressKeeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QStandardPaths>

#include <utility>

namespace {

const QString DueFirstSetting = QStringLiteral("due-first");

// Each answer as it is committed, for whoever must know what was kept
// before a crash (QT_LOGGING_RULES="torvelin.progress.info=true").  Off
// unless turned on.
Q_LOGGING_CATEGORY(lcProgress, "torvelin.progress", QtWarningMsg)

} // namespace

ProgressKeeper::ProgressKeeper(StoreLoader loader, QString file, WallClock clock, QObject *parent)
    : QObject(parent)
    , m_loader(std::move(loader))
    , m_file(std::move(file))
    , m_clock(std::move(clock))
{
}

ProgressKeeper::~ProgressKeeper()
{
    if (m_store)
        m_store->close();
}

ProgressKeeper &ProgressKeeper::instance()
{
    static ProgressKeeper keeper(pluginLoader(pluginFolders()), defaultFile(),
                                 [] { return QDateTime::currentMSecsSinceEpoch(); });
    return keeper;
}

QString ProgressKeeper::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("progress.sqlite"));
}

ProgressKeeper::StoreLoader ProgressKeeper::pluginLoader(const QStringList &folders)
{
    return [folders]() -> ProgressStore * {
        for (const QString &folder : folders) {
            QPluginLoader loader(QDir(folder).filePath(QStringLiteral("torvelin-store")));
            if (auto *store = qobject_cast<ProgressStore *>(loader.instance()))
                return store;
        }
        return nullptr;
    };
}

QStringList ProgressKeeper::pluginFolders()
{
    const QDir executable(QCoreApplication::applicationDirPath());
    return {executable.path(), QDir::cleanPath(executable.filePath(QStringLiteral(TORVELIN_STORE_FOLDER)))};
}

ProgressStore *ProgressKeeper::store()
{
    if (!m_loaded) {
        m_loaded = true;
        m_store = m_loader();
    }
    return m_store;
}

bool ProgressKeeper::isKept() const
{
    return m_store && m_store->isOpen() && !m_suspended;
}

bool ProgressKeeper::isReadOnly() const
{
    return m_store && m_store->isReadOnly();
}

void ProgressKeeper::openIfKept()
{
    if (isKept() || !QFileInfo::exists(m_file))
        return;
    ProgressStore *s = store();
    if (!s)
        return tell({StoreStatus::NoDriver, {}});
    settle(s->open(m_file, false, now()));
}

bool ProgressKeeper::keep()
{
    if (isKept())
        return true;
    ProgressStore *s = store();
    if (!s) {
        tell({StoreStatus::NoDriver, {}});
        return false;
    }
    m_suspended = false;
    m_told.clear();
    settle(s->open(m_file, true, now()));
    if (!isKept())
        return false;
    s->setSetting(DueFirstSetting, m_dueFirst ? QStringLiteral("1") : QStringLiteral("0"));
    const auto held = std::exchange(m_held, {});
    for (const QList<KeptAnswer> &answers : held) {
        for (const KeptAnswer &answer : answers)
            record(answer);
    }
    return isKept();
}

// After the database opened, for better or worse: the learner hears what
// needs saying, today's backup is made, the kept choices come back.
void ProgressKeeper::settle(const StoreStatus &status)
{
    tell(status);
    if (m_store && m_store->isOpen()) {
        if (!m_store->isReadOnly())
            tell(m_store->backUpDaily(now()));
        const QString dueFirst = m_store->setting(DueFirstSetting);
        if (!dueFirst.isEmpty() && (dueFirst == QLatin1String("1")) != m_dueFirst) {
            m_dueFirst = !m_dueFirst;
            Q_EMIT dueFirstChanged(m_dueFirst);
        }
    }
    Q_EMIT changed();
}

bool ProgressKeeper::forget()
{
    m_held.clear();
    m_suspended = false;
    m_told.clear();
    // The file may be there from an earlier start whose store never loaded.
    ProgressStore *s = QFileInfo::exists(m_file) || (m_store && m_store->isOpen()) ? store() : nullptr;
    StoreStatus status;
    if (s) {
        if (!s->isOpen())
            s->open(m_file, false, now());
        status = s->forget();
    }
    Q_EMIT changed();
    if (!status.ok() && status.code != StoreStatus::NotKept) {
        tell(status);
        return false;
    }
    return true;
}

void ProgressKeeper::runStarted(DrillScript script)
{
    m_held.remove(int(script));
}

void ProgressKeeper::record(const KeptAnswer &answer)
{
    if (!isKept()) {
        m_held[int(answer.script)].append(answer);
        return;
    }
    const StoreStatus status = m_store->record(answer);
    if (status.ok()) {
        qCInfo(lcProgress, "kept at=%lld script=%d kana=%d given=%s", answer.atMs, int(answer.script), answer.kana,
               qUtf8Printable(answer.given));
        Q_EMIT answerKept(answer);
        return;
    }
    // The drill goes on as if nothing were kept; what is in the database
    // stays as it was, valid.
    if (status.code != StoreStatus::NewerVersion)
        m_suspended = true;
    tell(status);
}

std::array<MemoryState, 46> ProgressKeeper::memories(DrillScript script) const
{
    return m_store && m_store->isOpen() ? m_store->memories(script) : std::array<MemoryState, 46>{};
}

QList<KanaProgress> ProgressKeeper::facts(DrillScript script) const
{
    return m_store && m_store->isOpen() ? m_store->facts(script) : QList<KanaProgress>{};
}

QList<DayTally> ProgressKeeper::days(qint64 firstDay, const QList<qint64> &dayStartsMs) const
{
    return m_store && m_store->isOpen() ? m_store->days(firstDay, dayStartsMs) : QList<DayTally>{};
}

std::array<double, 46> ProgressKeeper::dueWeights(DrillScript script) const
{
    const std::array<MemoryState, 46> memory = memories(script);
    const qint64 at = now();
    std::array<double, 46> weights{};
    for (size_t kana = 0; kana < memory.size(); ++kana)
        weights[kana] = 1 - MemoryModel::retrievability(memory[kana], at);
    return weights;
}

int ProgressKeeper::answerCount() const
{
    return m_store && m_store->isOpen() ? m_store->answerCount() : 0;
}

void ProgressKeeper::setDueFirst(bool on)
{
    if (on == m_dueFirst)
        return;
    m_dueFirst = on;
    // Kept with the progress when progress is kept, nowhere otherwise.
    if (isKept() && !isReadOnly())
        m_store->setSetting(DueFirstSetting, on ? QStringLiteral("1") : QStringLiteral("0"));
    Q_EMIT dueFirstChanged(on);
}

StoreStatus ProgressKeeper::exportTo(const QString &file)
{
    return m_store && m_store->isOpen() ? m_store->exportTo(file) : StoreStatus{StoreStatus::NotKept, {}};
}

StoreStatus ProgressKeeper::checkImport(const QString &file)
{
    ProgressStore *s = store();
    return s ? s->checkImport(file) : StoreStatus{StoreStatus::NoDriver, {}};
}

StoreStatus ProgressKeeper::importFrom(const QString &file)
{
    if (!isKept() && !keep())
        return {StoreStatus::NotKept, {}};
    const StoreStatus status = m_store->importFrom(file, now());
    Q_EMIT changed();
    return status;
}

void ProgressKeeper::tell(const StoreStatus &status)
{
    if (status.ok() || status.code == StoreStatus::NotKept || m_told.contains(status.code))
        return;
    m_told.append(status.code);
    Q_EMIT problem(message(status));
}

QString ProgressKeeper::message(const StoreStatus &status)
{
    switch (status.code) {
    case StoreStatus::Ok:
    case StoreStatus::NotKept:
        return {};
    case StoreStatus::NoDriver:
        return tr("Progress cannot be kept: this copy of Torvelin lacks its database part. The drills work as before.");
    case StoreStatus::NewerVersion:
        return tr("Your progress was saved by a newer Torvelin. It is shown, but this version will not change it.");
    case StoreStatus::MovedAside:
        //: %1 is the path of the damaged file, kept for the learner
        return tr("Your saved progress was damaged and could not be read. It was kept as %1, "
                  "and Torvelin starts keeping your progress afresh.").arg(status.detail);
    case StoreStatus::Recovered:
        //: %1 is the path of the damaged file, kept for the learner
        return tr("Part of your saved progress was damaged. Every answer that could still be read was kept, "
                  "and the damaged file was kept as %1.").arg(status.detail);
    case StoreStatus::ForeignFile:
        //: %1 is the path the other program's file was moved to
        return tr("The file where Torvelin keeps your progress held another program's data. It was kept as %1, "
                  "and Torvelin starts keeping your progress afresh.").arg(status.detail);
    case StoreStatus::Forgotten:
        return tr("Your progress was forgotten in another Torvelin window. "
                  "This window keeps nothing more until you choose to keep your progress again.");
    case StoreStatus::OwnFile:
        return tr("Torvelin keeps your progress in this very file. Choose another name or folder. Nothing was changed.");
    case StoreStatus::CannotWrite:
        return tr("Your progress cannot be saved just now (the disk may be full or read-only). "
                  "The drill goes on; what was saved before is safe.");
    case StoreStatus::NotProgressFile:
        return tr("This file is not a Torvelin progress file. Nothing was changed.");
    case StoreStatus::NewerFile:
        return tr("This progress file was saved by a newer Torvelin. Nothing was changed.");
    case StoreStatus::DamagedFile:
        return tr("This progress file is damaged and cannot be read. Nothing was changed.");
    case StoreStatus::Failed:
        //: %1 is the database's own description of the error
        return tr("Your progress could not be saved: %1").arg(status.detail);
    }
    return {};
}
