// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/StrokeTrace.h"
#include "speech/Voice.h"
#include "ui/FormWPed.h"
#include "ui/Keys.h"

#include <QKeySequence>

#include <memory>

class PracticeSquare;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

// The Writing window: one kana large on a practice square, its romaji and
// its voice, written three ways.
//  - Show me: the strokes are drawn one after another in order and
//    direction, each with its number at its start (R again).
//  - Trace: the learner draws each stroke over a faint model.  A right one
//    snaps to the model's form; a wrong one fades and the window says why;
//    after three misses on one stroke its model flashes.  A finished kana
//    tells how many strokes were right the first time.
//  - From memory: the same with the romaji alone; once the kana is done the
//    model is drawn over what the learner wrote.
// Page Up and Page Down (and the arrow buttons) go to the previous and next
// kana in gojuon order in the same script.
//
// The judging is the rules' (rules/StrokeTrace.h), in the model's
// coordinates; the window only shows what they decide.
class TWritingFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    enum class Mode { ShowMe, Trace, FromMemory };

    static constexpr QKeyCombination ShowMeKey{Qt::Key_S};
    static constexpr QKeyCombination TraceKey{Qt::Key_T};
    static constexpr QKeyCombination FromMemoryKey{Qt::Key_M};
    static constexpr QKeyCombination ReplayKey{Qt::Key_R};
    static constexpr QKeyCombination PreviousKey{Qt::Key_PageUp};
    static constexpr QKeyCombination NextKey{Qt::Key_PageDown};
    // The key map's key that says the kana, here as in the drills.
    static constexpr QKeyCombination SayKey = Keys::Say;

    // Opens on kana, a hiragana or katakana of the catalogue (any other
    // character opens on あ), showing how it is written.
    explicit TWritingFrm(QChar kana, QWidget *parent = nullptr);
    // ... saying the kana with voice.
    explicit TWritingFrm(QChar kana, Voice &voice, QWidget *parent = nullptr);
    ~TWritingFrm() override;

    QChar kana() const { return m_trace->kana(); }
    Mode mode() const { return m_mode; }
    const StrokeTrace &trace() const { return *m_trace; }
    PracticeSquare *square() const { return m_square; }
    QLabel *status() const { return m_status; }

public Q_SLOTS:
    void setMode(TWritingFrm::Mode mode);
    void previousKana();
    void nextKana();
    void sayKana();

private:
    void buildLayout();
    QPushButton *addButton(const char *name, const QString &caption, QKeyCombination key,
                           const QString &description);
    void showKana(int index, bool katakana);
    void strokeDrawn(const QList<QPointF> &points);
    QString reason(const StrokeJudge::Judgement &judgement) const;
    QString progress() const;
    // What the teacher says, to the eye and to a screen reader.
    void tell(const QString &text);

    std::unique_ptr<StrokeTrace> m_trace;
    Voice &m_voice;
    int m_index = 0; // catalogue index, gojuon order
    bool m_katakana = false;
    Mode m_mode = Mode::ShowMe;
    PracticeSquare *m_square = nullptr;
    QLabel *m_romaji = nullptr;
    QLabel *m_status = nullptr;
    QButtonGroup *m_modes = nullptr;
};
