// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

struct DrillTwin;
class TFormWallPapered;
class Voice;
class ImageControl;
class SpeakingPicture;

// The drill's question: the raised panel with the picture of the kana to
// read in it, which says the kana when clicked.  Without a kana the panel
// says what to do instead, in its caption.
class DrillQuestionPanel : public QLabel
{
    Q_OBJECT

public:
    // Built on the drill window, where the twin places it.
    // "Write it" on the picture writes the kana on display; a click says it
    // with voice.
    DrillQuestionPanel(const DrillTwin &twin, Voice &voice, TFormWallPapered *window);

    ImageControl *picture() const { return m_picture; }
    SpeakingPicture *speaker() const { return m_speaker; }

    // Shows catalogue kana i to read.  A screen reader hears what the
    // picture is for (`name`), not its answer: the learner is to read it.
    void ask(int i, const QString &name);
    // Shows no kana; the caption says why.
    void askNothing(const QString &caption);

    // The letters typed show nowhere but in the raised buttons, so the
    // panel that asks the question tells a reader of them, and of a refused
    // key, which a reader's user may not hear beep.  A refusal that changes
    // no words is told again all the same.
    void tellTyped(const QString &typed, bool refused);

private:
    const DrillTwin &m_twin;
    ImageControl *m_picture = nullptr;
    SpeakingPicture *m_speaker = nullptr;
    QChar m_shown; // the kana on display, in its script; null with none
};
