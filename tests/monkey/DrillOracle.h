// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExpectedPictures.h"
#include "KanaFacts.h"
#include "ProgramView.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <array>
#include <optional>

class FlatButton;
class TSimpleDrillFrm;

// The verdict each click in a drill window should have, worked out from what
// the monkey saw there (the kana drawn, the counts on the panels, the red
// buttons) and from the romaji it knows itself, never from the drill's own
// state:
//
// - a click on the button of the kana on display adds one to Right and
//   draws again, from the ticked rows;
// - a click on any other enabled answer button adds one to Wrong and leaves
//   the kana;
// - with no kana on display an answer counts nothing;
// - a hint adds one to Hint and turns the kana's button red, and no other;
// - hearing the kana (a click on its picture, or its key) says that kana and
//   is its hint too, turning nothing red; the two count one hint a kana;
// - Start zeroes the counts and draws;
// - nothing else moves a count, draws or colours a button: a disabled
//   button, a row box, a key that presses no button.
//
// The clicks are seen as the buttons report them, after the window has
// handled them; check() compares the window with the expectation after
// every step.
class DrillOracle : public QObject
{
    Q_OBJECT

public:
    explicit DrillOracle(const ExpectedPictures &pictures, QObject *parent = nullptr);

    // A drill window opens: it shows no kana and zero counts.
    void windowLaunched(TSimpleDrillFrm *drill);

    // What is wrong with the drill window on screen, or an empty string.
    // `blocked`: its hint's message box is up, so the hint is half done.
    QString check(int twin, TSimpleDrillFrm *drill, bool blocked);

    // The kana the monkey saw drawn last in the twin's window, if any.
    std::optional<int> kanaOnDisplay(int twin) const { return m_seen[twin].kana; }

    struct Tally
    {
        qint64 right = 0;
        qint64 wrong = 0;
        qint64 hints = 0;
        qint64 starts = 0;
    };
    const Tally &tally() const { return m_tally; }

private:
    // What the window showed after the last click or step.
    struct Seen
    {
        QPointer<TSimpleDrillFrm> window;
        int right = 0;
        int wrong = 0;
        int hint = 0;
        std::optional<int> kana;
        qint64 pictureKey = 0;
        QSet<int> red;
        bool hintEnabled = false;
        bool hinted = false; // the kana on display was hinted or heard
    };

    void answered(int twin, FlatButton *button);
    void started(int twin);
    void hinted(int twin);
    void heard(int twin, const QString &clip);
    void written(int twin, QChar kana);
    // Counts the hint of the kana on display, once.
    void countHint(Seen &seen);

    // After a draw: the kana now shown, which must come from the ticked rows.
    void expectDraw(int twin, Seen &seen, const QString &after);
    void expectCounts(int twin, const Seen &seen);
    void expectShown(int twin, const Seen &seen);
    void expect(bool ok, const QString &wrong);

    const ExpectedPictures &m_pictures;
    std::array<Seen, ProgramView::TwinCount> m_seen;
    QString m_wrong;
    Tally m_tally;
};
