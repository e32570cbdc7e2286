// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProgressKeeper.h"

#include "kana/ProgramFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QPointer>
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
    if (m_store) {
        // A last try for answers a failed write left waiting.
        if (isKept())
            writeUnwritten();
        m_store->close();
    }
}

ProgressKeeper &ProgressKeeper::instance()
{
    // The application object owns it, so the database closes while the
    // application ends.  A keeper of static life closed it after main(),
    // when Qt SQL's own statics (its list of connections) could already be
    // gone, and the program crashed on its way out.
    static QPointer<ProgressKeeper> keeper;
    if (!keeper) {
        Q_ASSERT(QCoreApplication::instance());
        keeper = new ProgressKeeper(pluginLoader(pluginFolders()), defaultFile(),
                                    [] { return QDateTime::currentMSecsSinceEpoch(); }, QCoreApplication::instance());
    }
    return *keeper;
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
    return helperFolders();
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
    return m_store && m_store->isOpen();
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
    m_writeFailing = false;
    Q_EMIT startedAfresh();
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
    m_unwritten.clear();
    m_writeFailing = false;
    Q_EMIT startedAfresh();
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
    // A drill's run is read in its script and heard by ear.
    m_held.remove(int(script));
    m_held.remove(int(DrillScript::ByEar));
}

void ProgressKeeper::record(const KeptAnswer &answer)
{
    if (!isKept()) {
        m_held[int(answer.script)].append(answer);
        return;
    }
    m_unwritten.append(answer);
    writeUnwritten();
}

void ProgressKeeper::writeUnwritten()
{
    const bool wasFailing = m_writeFailing;
    while (!m_unwritten.isEmpty() && isKept()) {
        const KeptAnswer answer = m_unwritten.constFirst();
        const StoreStatus status = m_store->record(answer);
        if (!status.ok()) {
            // What is in the database stays as it was, valid; the drill goes
            // on.  A file of a newer Torvelin never takes an answer; any
            // other failure may pass (a disk freed, a lock let go), and the
            // answers wait for it in order.  Progress forgotten by another
            // copy of the program takes nothing more until kept again.
            if (status.code == StoreStatus::NewerVersion || status.code == StoreStatus::Forgotten)
                m_unwritten.clear();
            m_writeFailing = true;
            if (!wasFailing)
                tell(status);
            return;
        }
        m_unwritten.removeFirst();
        qCInfo(lcProgress, "kept at=%lld script=%d kana=%d given=%s", answer.atMs, int(answer.script), answer.kana,
               qUtf8Printable(answer.given));
        Q_EMIT answerKept(answer);
    }
    if (wasFailing && m_unwritten.isEmpty()) {
        // Writing works again: the next failure is a new one, worth telling.
        m_writeFailing = false;
        Q_EMIT startedAfresh();
    }
}

std::array<MemoryState, KanaCount> ProgressKeeper::memories(DrillScript script) const
{
    return m_store && m_store->isOpen() ? m_store->memories(script) : std::array<MemoryState, KanaCount>{};
}

QList<KanaProgress> ProgressKeeper::facts(DrillScript script) const
{
    return m_store && m_store->isOpen() ? m_store->facts(script) : QList<KanaProgress>{};
}

QList<DayTally> ProgressKeeper::days(qint64 firstDay, const QList<qint64> &dayStartsMs) const
{
    return m_store && m_store->isOpen() ? m_store->days(firstDay, dayStartsMs) : QList<DayTally>{};
}

std::array<double, KanaCount> ProgressKeeper::dueWeights(DrillScript script) const
{
    const std::array<MemoryState, KanaCount> memory = memories(script);
    const qint64 at = now();
    std::array<double, KanaCount> weights{};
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
    if (!status.ok() && status.code != StoreStatus::NotKept)
        Q_EMIT problem(status);
}
