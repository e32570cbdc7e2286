// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DrillRecord.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

// Finds the entry for key in a list kept in the order keys first came,
// adding it when it is new.
template<typename Entry, typename Key>
Entry &entryFor(QList<Entry> &entries, std::map<Key, qsizetype> &where, const Key &key, Entry fresh)
{
    // The size is read before the append, so a new key gets the index its entry is about to take;
    // a known key keeps its old one.
    const auto [it, added] = where.try_emplace(key, entries.size());
    if (added)
        entries.append(std::move(fresh));
    // The reference holds only until the list next grows, so callers use it at once.
    return entries[it->second];
}

// Most first; a stable sort keeps the order of first appearance among ties.
template<typename Entry, typename Measure>
void mostFirst(QList<Entry> &entries, Measure measure)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [&measure](const Entry &a, const Entry &b) { return measure(a) > measure(b); });
}

} // namespace

DrillRecord::DrillRecord(QObject *parent)
    : QObject(parent)
{
}

void DrillRecord::clear()
{
    // Dropped even when the record is empty, so answers and hints count for nothing until the next
    // kanaShown; changed() is left out when no entry goes.
    m_shown.reset();
    if (isEmpty())
        return;
    m_answers.clear();
    m_hints.clear();
    Q_EMIT changed();
}

void DrillRecord::kanaShown(int kana, Clock::TimePoint at)
{
    // The mode is copied here, so switching it later does not touch the kana already on display.
    m_shown = Shown{kana, at, false, m_byEar};
}

bool DrillRecord::hintTaken()
{
    if (!m_shown || m_shown->hinted)
        return false;
    m_shown->hinted = true;
    m_hints.append(m_shown->kana);
    Q_EMIT changed();
    return true;
}

void DrillRecord::answered(const QString &given, bool right, Clock::TimePoint at)
{
    if (!m_shown)
        return;
    // exchange hands back the old flag while setting it: a wrong answer and then a right one to
    // the same appearance are stored with first true, then false. Both times run from the
    // appearance.
    m_answers.append({m_shown->kana, given, right, m_shown->hinted, at - m_shown->at, m_shown->byEar,
                      !std::exchange(m_shown->answered, true)});
    Q_EMIT changed();
}

int DrillRecord::rightCount() const
{
    return int(std::count_if(m_answers.cbegin(), m_answers.cend(), [](const Answer &a) { return a.right; }));
}

int DrillRecord::byEarCount() const
{
    return int(std::count_if(m_answers.cbegin(), m_answers.cend(), [](const Answer &a) { return a.byEar; }));
}

QList<DrillRecord::Miss> DrillRecord::misses() const
{
    QList<Miss> misses;
    std::map<std::pair<int, bool>, qsizetype> where;
    std::map<std::tuple<int, bool, QString>, qsizetype> whereGiven;
    for (const Answer &answer : m_answers) {
        if (answer.right)
            continue;
        Miss &miss = entryFor(misses, where, std::pair(answer.kana, answer.byEar), Miss{answer.kana, 0, {}, answer.byEar});
        ++miss.times;
        // One map serves the lists of all misses, so its key names the miss as well as the
        // caption, and the index counts within that miss's own list. Captions a, i, i for one kana
        // give a once and i twice, and the sort below puts i first.
        ++entryFor(miss.instead, whereGiven, std::tuple(answer.kana, answer.byEar, answer.given), Given{answer.given, 0})
                  .times;
    }
    for (Miss &miss : misses)
        mostFirst(miss.instead, [](const Given &g) { return g.times; });
    mostFirst(misses, [](const Miss &m) { return m.times; });
    return misses;
}

QList<DrillRecord::Confusion> DrillRecord::confusions() const
{
    QList<Confusion> pairs;
    std::map<std::pair<int, QString>, qsizetype> where;
    for (const Answer &answer : m_answers) {
        // Heard and read answers share an entry here, unlike in misses().
        if (!answer.right)
            ++entryFor(pairs, where, std::pair(answer.kana, answer.given), Confusion{answer.kana, answer.given, 0}).times;
    }
    mostFirst(pairs, [](const Confusion &c) { return c.times; });
    return pairs;
}

QList<DrillRecord::Hinted> DrillRecord::hinted() const
{
    QList<Hinted> hinted;
    std::map<int, qsizetype> where;
    for (int kana : m_hints)
        ++entryFor(hinted, where, kana, Hinted{kana, 0}).times;
    return hinted;
}

QList<DrillRecord::Timed> DrillRecord::slowest(int count) const
{
    QList<Timed> timed;
    std::map<int, qsizetype> where;
    for (const Answer &answer : m_answers) {
        if (!answer.right)
            continue;
        Timed &slowest = entryFor(timed, where, answer.kana, Timed{answer.kana, answer.time});
        slowest.time = std::max(slowest.time, answer.time);
    }
    mostFirst(timed, [](const Timed &t) { return t.time; });
    // A negative count gives an empty list.
    if (timed.size() > count)
        timed.resize(std::max(0, count));
    return timed;
}
