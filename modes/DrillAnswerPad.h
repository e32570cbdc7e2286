// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"

#include <QObject>
#include <QStringList>

#include <array>

class FlatButton;
class QCheckBox;
class QWidget;

// The right column of a drill window: the 46 romaji buttons in the gojuon
// rows, each row in a sunken frame with its tick box at the right end, and
// what marks a button: the hint's red underline, the raised edge of the
// letters typed, and the words that tell a screen reader of both.  The
// widgets are the window's own children, laid out on it; the pad builds and
// marks them, and the window plays the game.
class DrillAnswerPad : public QObject
{
    Q_OBJECT

public:
    // Builds the column on window, whose child it is, with the captions of
    // the drill's answer table; the first row's box stands at rowBoxTop.
    explicit DrillAnswerPad(QWidget *window, const RomajiTable &answers, int rowBoxTop);

    // The component name of the answer button of catalogue index i:
    // "RxSpeedButton" followed by the entry number.
    static QString buttonName(int i);
    // What a screen reader hears about the button a hint marks red, and
    // about the buttons the letters typed point at.
    static QString hintDescription();
    static QString matchDescription();
    // What the tooltips of the picture and the answer buttons say of typing.
    static QString typingNote();

    FlatButton *button(int i) const { return m_buttons[size_t(i)]; }
    const std::array<QCheckBox *, KanaRowCount> &rowBoxes() const { return m_rowBoxes; }
    KanaRowSet tickedRows() const;
    // Only these kana (catalogue indices) are in play: their buttons stay,
    // every other one is greyed, and the row boxes show the rows they come
    // from, ticked and fixed.
    void keepOnly(const QList<int> &kana);
    // The captions of the buttons a click can answer with.
    QStringList enabledCaptions() const;

    // The caption colours of the look in use, the hint's mark among them.
    void colourAnswers();
    // A new kana: the hint's mark and the letters' raised edges go.
    void clearMarks();
    // Marks button i as the hint's answer.  Disabled or not, it shows
    // which one it would have been.
    void markHint(int i);
    // Raises the enabled buttons with those captions and flattens the rest.
    void raise(const QStringList &captions);
    // Clicks the enabled button with that caption, as a typed answer does.
    void clickCaption(const QString &caption);

Q_SIGNALS:
    void clicked(FlatButton *button);
    // Row r's box has just been ticked or unticked, and its buttons
    // enabled or greyed to match.
    void rowToggled(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void describeAnswer(FlatButton *button);

    // The answer button the hint has turned red, until the next kana.
    FlatButton *m_marked = nullptr;
    std::array<FlatButton *, KanaCount> m_buttons{};
    std::array<QCheckBox *, KanaRowCount> m_rowBoxes{};
};
