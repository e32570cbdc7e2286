// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DrillState.h"

#include "rules/KanaRandom.h"

#include <QCoreApplication>
#include <QLatin1Char>

#include <algorithm>

// Draws kana from a pool of romaji strings and judges answers by exact match with the drawn kana's
// romaji. The draw turns the pool string back into a catalogue index, which later answers are
// checked against. Counters are kept here, while the record is told of each appearance, answer and
// hint and decides whether a hint is the first. A pool must be built before a draw can succeed.
DrillState::DrillState(const RomajiTable &answers, const Clock &clock)
    : m_answers(&answers)
    , m_clock(&clock)
{
}

void DrillState::BuildPool(KanaRowSet ticked)
{
    m_pool = answerPool(*m_answers, ticked);
}

void DrillState::BuildPool(const QList<int> &kana)
{
    m_pool.clear();
    for (int i = 0; i < KanaCount; ++i) {
        // Walking the catalogue rather than the list gives the order and drops repeats: 7, 2, 2,
        // 99 leaves entries 2 and 7.
        if (kana.contains(i))
            m_pool.append(romajiText(*m_answers, i));
    }
}

void DrillState::reset()
{
    m_rightCount = 0;
    m_wrongCount = 0;
    m_hintCount = 0;
    m_startedAt = m_clock->now();
    m_record.clear();
}

void DrillState::dropQuestion()
{
    m_hasQuestion = false;
    m_record.clear();
}

bool DrillState::NextKana()
{
    if (m_pool.isEmpty()) {
        m_hasQuestion = false;
        return false;
    }
    const int k = m_dueWeights ? dueDraw() : KanaRandom::uniform(0, PoolCount() - 1);
    // Every pool string is an entry of our own table, so the lookup always
    // finds one.
    m_targetIdx = findRomaji(*m_answers, m_pool.at(k));
    Q_ASSERT(m_targetIdx >= 0);
    m_hasQuestion = true;
    m_record.kanaShown(m_targetIdx, m_clock->now());
    return true;
}

int DrillState::dueDraw() const
{
    std::vector<double> weights;
    weights.reserve(m_pool.size());
    // Weights come by catalogue index but are laid out in pool order, so the position drawn fits
    // m_pool.
    for (const QString &romaji : m_pool)
        weights.push_back((*m_dueWeights)[findRomaji(*m_answers, romaji)]);
    return KanaRandom::weighted(weights);
}

bool DrillState::IsRightAnswer(QStringView text) const
{
    return text == romajiText(*m_answers, m_targetIdx);
}

DrillState::Verdict DrillState::answer(QStringView text)
{
    if (!m_hasQuestion)
        return Verdict::NoQuestion;
    const bool right = IsRightAnswer(text);
    m_record.answered(text.toString(), right, m_clock->now());
    if (right) {
        ++m_rightCount;
        return Verdict::Right;
    }
    ++m_wrongCount;
    return Verdict::Wrong;
}

bool DrillState::takeHint()
{
    if (!m_hasQuestion)
        return false;
    // A repeated hint is not counted, yet true comes back.
    if (m_record.hintTaken())
        ++m_hintCount;
    return true;
}

Clock::Duration DrillState::elapsed() const
{
    if (!m_startedAt)
        return Clock::Duration::zero();
    return m_clock->now() - *m_startedAt;
}

QString DrillState::elapsedText(Clock::Duration elapsed)
{
    using namespace std::chrono;
    // 3725 seconds come out as 01:02:05; a negative time reads as zero.
    const auto total = std::max<long long>(0, duration_cast<seconds>(elapsed).count());
    const auto twoDigits = [](long long value) {
        return QString::number(value).rightJustified(2, QLatin1Char('0'));
    };
    //: The drill's clock: hours, minutes and seconds it has run.
    return QCoreApplication::translate("DrillState", "Elapsed Time: %1:%2:%3")
            .arg(twoDigits(total / 3600), twoDigits(total / 60 % 60), twoDigits(total % 60));
}
