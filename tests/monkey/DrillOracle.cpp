// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillOracle.h"

#include "modes/SimpleDrillFrm.h"
#include "ui/FlatButton.h"
#include "ui/Look.h"
#include "ui/ImageControl.h"
#include "ui/SpeakingPicture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

using namespace ProgramView;

namespace {

// Kana indexes start at 0 and the buttons' object names at 1, so index 0 gives "RxSpeedButton1".
QString answerButtonName(int i)
{
    return QStringLiteral("RxSpeedButton%1").arg(i + 1);
}

FlatButton *answerButton(const TSimpleDrillFrm *drill, int i)
{
    return child<FlatButton>(drill, answerButtonName(i));
}

ImageControl *pictureOf(const TSimpleDrillFrm *drill, int twin)
{
    return child<ImageControl>(drill, QLatin1StringView(twin == Hiragana ? "IraImg" : "KataImg"));
}

// The count a counter panel shows after its prefix, or -1.
int shownCount(const TSimpleDrillFrm *drill, const char *name)
{
    // With name "Right", a panel reading "Right: 12" gives 12. Another prefix, or text after it
    // that is not a number, gives -1, which never equals an expected count because those start
    // from zero and only grow.
    const QString prefix = QLatin1StringView(name) + QStringLiteral(": ");
    const QString text = child<QLabel>(drill, QLatin1StringView(name))->text();
    if (!text.startsWith(prefix))
        return -1;
    bool ok = false;
    const int count = text.mid(prefix.size()).toInt(&ok);
    return ok ? count : -1;
}

// Reads the check boxes at the moment of the call, so a draw is judged by the rows ticked when its
// signal arrives.
KanaFacts::RowSet tickedRows(const TSimpleDrillFrm *drill)
{
    KanaFacts::RowSet ticked;
    for (int r = 0; r < KanaFacts::Rows; ++r)
        ticked.set(r, child<QCheckBox>(drill, rowBoxName(r))->isChecked());
    return ticked;
}

QString romajiList(const QSet<int> &kana)
{
    QStringList romaji;
    for (int i : kana)
        romaji << KanaFacts::drillRomaji(i);
    // A QSet has no fixed order; sorting makes the same set read the same in every message.
    romaji.sort();
    return QLatin1Char('{') + romaji.join(u", ") + QLatin1Char('}');
}

QString kanaName(std::optional<int> kana)
{
    return kana ? KanaFacts::drillRomaji(*kana) : QStringLiteral("no kana");
}

} // namespace

DrillOracle::DrillOracle(const ExpectedPictures &pictures, QObject *parent)
    : QObject(parent)
    , m_pictures(pictures)
{
}

// Keeps only the first fault. Later ones are often consequences of it, and the handlers below do
// nothing while one is pending, until check() takes it away.
void DrillOracle::expect(bool ok, const QString &wrong)
{
    if (!ok && m_wrong.isEmpty())
        m_wrong = wrong;
}

// Starts the record of this twin afresh and connects to the window's signals. The handlers find
// their record by twin, not by window, so each twin has one record, that of the window launched
// last.
void DrillOracle::windowLaunched(TSimpleDrillFrm *drill)
{
    const int twin = twinOf(drill);
    m_seen[twin] = Seen();
    m_seen[twin].window = drill;
    // Each answer button bears the romaji of its kana; the verdicts below
    // go by these captions, as a learner's do.
    for (int i = 0; i < KanaFacts::Count; ++i) {
        FlatButton *button = answerButton(drill, i);
        if (!button) {
            expect(false, QStringLiteral("the %1 drill has no %2").arg(twinName(twin), answerButtonName(i)));
            continue;
        }
        expect(button->text() == KanaFacts::drillRomaji(i), QStringLiteral("the %1 button %2 reads \"%3\", not \"%4\"")
                                                                    .arg(twinName(twin), answerButtonName(i), button->text(),
                                                                         KanaFacts::drillRomaji(i)));
        // Qt calls slots in the order they were connected, so whatever the drill connected to this
        // click earlier has already run, and answered() looks at the window after its reaction.
        connect(button, &FlatButton::clicked, this, [this, twin, button] { answered(twin, button); });
    }
    connect(child<QPushButton>(drill, QLatin1StringView("Reset")), &QPushButton::clicked, this,
            [this, twin] { started(twin); });
    connect(child<QPushButton>(drill, QLatin1StringView("TakeHint")), &QPushButton::clicked, this,
            [this, twin] { hinted(twin); });
    // Writing the kana on display shows its romaji: the hint.
    connect(drill, &TFormWallPapered::writeRequested, this, [this, twin](QChar kana) { written(twin, kana); });
    if (auto *speaker = drill->findChild<SpeakingPicture *>())
        connect(speaker, &SpeakingPicture::said, this, [this, twin](const QString &clip) { heard(twin, clip); });
    else
        expect(false, QStringLiteral("the %1 drill's picture does not speak").arg(twinName(twin)));
}

// Works out from the caption what the click should have done, updates the record, then compares
// the window with it. With no kana on display the record stays as it is, and the window must still
// match it.
void DrillOracle::answered(int twin, FlatButton *button)
{
    Seen &seen = m_seen[twin];
    if (!seen.window || !seen.window->isVisible() || !m_wrong.isEmpty())
        return;
    const QString caption = button->text();
    if (!seen.kana) {
        // Nothing to answer: nothing counts.
    } else if (caption == KanaFacts::drillRomaji(*seen.kana)) {
        ++seen.right;
        ++m_tally.right;
        // The counts are compared before the draw, so if both are wrong it is the count that gets
        // reported.
        expectCounts(twin, seen);
        expectDraw(twin, seen, QStringLiteral("the right answer"));
    } else {
        // Only the counts move: kana, picture key, red buttons and hint button stay as recorded,
        // so expectShown() reports a wrong answer that changes any of them. Each further wrong
        // click adds one more.
        ++seen.wrong;
        ++m_tally.wrong;
    }
    if (m_wrong.isEmpty())
        expectShown(twin, seen);
    if (!m_wrong.isEmpty())
        m_wrong = QStringLiteral("after a click on \"%1\" with %2 on display: %3").arg(caption, kanaName(seen.kana), m_wrong);
}

void DrillOracle::started(int twin)
{
    Seen &seen = m_seen[twin];
    if (!seen.window || !seen.window->isVisible() || !m_wrong.isEmpty())
        return;
    ++m_tally.starts;
    // The window's own counts go back to zero, while m_tally goes on adding up across starts and
    // windows.
    seen.right = seen.wrong = seen.hint = 0;
    if (tickedRows(seen.window).any()) {
        expectDraw(twin, seen, QStringLiteral("Start"));
    } else {
        // No row to draw from: no kana, nothing to hint at.
        seen.kana.reset();
        // The key is taken as found, since no draw is expected here. That the picture is empty is
        // tested by expectShown(), because seen.kana is now unset.
        seen.pictureKey = pictureOf(seen.window, twin)->picture().cacheKey();
        seen.red.clear();
        seen.hintEnabled = false;
    }
    if (m_wrong.isEmpty())
        expectShown(twin, seen);
    if (!m_wrong.isEmpty())
        m_wrong = QStringLiteral("after Start: ") + m_wrong;
}

void DrillOracle::hinted(int twin)
{
    Seen &seen = m_seen[twin];
    // The drill may have been closed while its "si" box was up.
    if (!seen.window || !seen.window->isVisible() || !m_wrong.isEmpty())
        return;
    if (seen.kana) {
        // The hint counts once per kana, but the red button and the disabled hint button are
        // expected even if this kana was already counted through hearing or writing it.
        countHint(seen);
        seen.red = {*seen.kana};
        seen.hintEnabled = false;
    }
    expectShown(twin, seen);
    if (!m_wrong.isEmpty())
        m_wrong = QStringLiteral("after a hint with %1 on display: %2").arg(kanaName(seen.kana), m_wrong);
}

// Hearing the kana gives its reading away, so it counts as a hint, yet the red buttons and the
// hint button must stay as they were.
void DrillOracle::heard(int twin, const QString &clip)
{
    Seen &seen = m_seen[twin];
    if (!seen.window || !seen.window->isVisible() || !m_wrong.isEmpty())
        return;
    expect(seen.kana.has_value(), QStringLiteral("the %1 drill said %2 with no kana on display").arg(twinName(twin), clip));
    if (seen.kana) {
        const QString kana = KanaFacts::drillRomaji(*seen.kana);
        expect(clip == kana, QStringLiteral("the %1 drill said %2, not %3").arg(twinName(twin), clip, kana));
        countHint(seen);
    }
    expectShown(twin, seen);
    if (!m_wrong.isEmpty())
        m_wrong = QStringLiteral("after hearing %1 on display: %2").arg(kanaName(seen.kana), m_wrong);
}

void DrillOracle::written(int twin, QChar kana)
{
    Seen &seen = m_seen[twin];
    if (!seen.window || !seen.window->isVisible() || !m_wrong.isEmpty())
        return;
    // Counts only when the kana being written is the one on display. The window is not compared
    // here; the next handler or check() does that.
    if (seen.kana && KanaFacts::indexOf(kana.unicode()) == *seen.kana)
        countHint(seen);
}

// Hearing a kana, writing it and then asking for the hint moves the count from 0 to 1 and no
// further. expectDraw() clears the flag for the next kana.
void DrillOracle::countHint(Seen &seen)
{
    if (seen.hinted)
        return;
    seen.hinted = true;
    ++seen.hint;
    ++m_tally.hints;
}

// The draw cannot be predicted, so the new kana is read back from the picture and tested: it must
// be recognisable, have a new picture key and belong to a ticked row. The record then takes over
// what was found, as the basis for later comparisons.
void DrillOracle::expectDraw(int twin, Seen &seen, const QString &after)
{
    const ImageControl *picture = pictureOf(seen.window, twin);
    const std::optional<int> kana = m_pictures.kanaShown(picture, twin == Hiragana);
    const qint64 key = picture->picture().cacheKey();
    expect(kana.has_value(), QStringLiteral("%1 left the %2 picture showing no kana (%3)")
                                     .arg(after, twinName(twin), picture->accessibleName()));
    // This compares pictures, not kana: the same kana twice running passes if its picture has
    // another key.
    expect(key != seen.pictureKey, QStringLiteral("%1 drew no new kana").arg(after));
    if (kana) {
        expect(tickedRows(seen.window).test(KanaFacts::rowOf(*kana)),
               QStringLiteral("%1 drew \"%2\", whose row is not ticked").arg(after, KanaFacts::drillRomaji(*kana)));
    }
    seen.kana = kana;
    seen.pictureKey = key;
    seen.red.clear();
    seen.hintEnabled = true;
    seen.hinted = false;
}

void DrillOracle::expectCounts(int twin, const Seen &seen)
{
    // Each name serves both as the label's object name and as the prefix of its text.
    const struct
    {
        const char *name;
        int count;
    } counters[] = {{"Right", seen.right}, {"Wrong", seen.wrong}, {"Hint", seen.hint}};
    for (const auto &counter : counters) {
        const int shown = shownCount(seen.window, counter.name);
        expect(shown == counter.count, QStringLiteral("the %1 %2 panel shows %3, not %4")
                                               .arg(twinName(twin), QLatin1StringView(counter.name))
                                               .arg(shown)
                                               .arg(counter.count));
    }
}

// The window shows what the monkey expects: the counts, the kana, the red
// buttons and the hint button as they were after the clicks it saw.
void DrillOracle::expectShown(int twin, const Seen &seen)
{
    expectCounts(twin, seen);
    const TSimpleDrillFrm *drill = seen.window;
    const ImageControl *picture = pictureOf(drill, twin);
    if (seen.kana) {
        expect(m_pictures.showsKana(picture, twin == Hiragana, *seen.kana),
               QStringLiteral("the %1 picture (%2) is no longer \"%3\"")
                       .arg(twinName(twin), picture->accessibleName(), KanaFacts::drillRomaji(*seen.kana)));
    } else {
        expect(picture->picture().isNull(),
               QStringLiteral("the %1 picture shows %2 with no kana drawn").arg(twinName(twin), picture->accessibleName()));
    }
    // Catches a picture replaced by another of the same kana, which the test above would let
    // through.
    expect(picture->picture().cacheKey() == seen.pictureKey,
           QStringLiteral("the %1 picture was drawn again without a right answer or Start").arg(twinName(twin)));

    // The red buttons are gathered from all of them and compared as a set, so one red too many
    // fails just as a missing one does.
    QSet<int> red;
    for (int i = 0; i < KanaFacts::Count; ++i) {
        if (answerButton(drill, i)->textColor() == Look::captions().mark)
            red.insert(i);
    }
    expect(red == seen.red, QStringLiteral("the %1 buttons in red are %2, not %3")
                                    .arg(twinName(twin), romajiList(red), romajiList(seen.red)));

    const bool hintEnabled = child<QPushButton>(drill, QLatin1StringView("TakeHint"))->isEnabled();
    expect(hintEnabled == seen.hintEnabled, QStringLiteral("the %1 hint button is %2")
                                                    .arg(twinName(twin), QLatin1StringView(hintEnabled ? "enabled" : "disabled")));
}

// Compares the window between signals too, catching changes that no click explains. A hidden or
// blocked window is not looked at, but a fault found earlier by a handler is still returned.
QString DrillOracle::check(int twin, TSimpleDrillFrm *drill, bool blocked)
{
    if (drill && drill->isVisible() && !blocked && m_wrong.isEmpty()) {
        const Seen &seen = m_seen[twin];
        if (seen.window != drill)
            expect(false, QStringLiteral("the %1 drill was opened where the monkey did not see it").arg(twinName(twin)));
        else
            expectShown(twin, seen);
    }
    // Returning the fault also clears it, which lets the handlers start following the drill again.
    return std::exchange(m_wrong, QString());
}
