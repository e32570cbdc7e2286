// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/DrillQuestionPanel.h"

#include "kana/KanaSounds.h"
#include "modes/DrillAnswerPad.h"
#include "modes/DrillKeyboard.h"
#include "modes/DrillTwin.h"
#include "ui/DrawKanaPicture.h"
#include "ui/ImageControl.h"
#include "ui/SpeakingPicture.h"

#include "ui/FormWPed.h"
#include "ui/WriteIt.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

// In the drill window's coordinates: x from 8 to 160 and y from 24 to 160, both ends included.
constexpr QRect PanelGeometry{8, 24, 153, 137};

// The panel's words are the drill window's, in its context; the literal
// ones are written out in full where lupdate can read them.
QString drillText(const char *text)
{
    return QCoreApplication::translate("TSimpleDrillFrm", text);
}

} // namespace

// Starts in the idle state, with the twin's caption as text and m_shown null, until ask() puts up
// a kana. The twin is kept by reference and read again in each ask(), so it must outlive the
// panel.
DrillQuestionPanel::DrillQuestionPanel(const DrillTwin &twin, Voice &voice, TFormWallPapered *window)
    : QLabel(drillText(twin.panelCaption), window)
    , m_twin(twin)
{
    setObjectName(QLatin1StringView(twin.panelName));
    setAccessibleName(text());
    setGeometry(PanelGeometry);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAutoFillBackground(true);

    m_picture = new ImageControl(this);
    m_picture->setObjectName(QLatin1StringView(twin.pictureName));
    // Relative to the panel, not to the window, because the picture is the panel's child.
    m_picture->setGeometry(twin.pictureGeometry);
    m_picture->setStretch(true);
    m_speaker = new SpeakingPicture(
            m_picture, voice,
            QCoreApplication::translate("TSimpleDrillFrm", "Click or press %1 to hear it")
                    .arg(DrillKeyboard::listenKeyName()));
    m_speaker->setNotes(
            {QCoreApplication::translate("TSimpleDrillFrm", "Before the answer, hearing it counts as the hint"),
             DrillAnswerPad::typingNote(),
             QCoreApplication::translate("TSimpleDrillFrm", "%1 or the context menu: listen and answer, by ear")
                     .arg(DrillKeyboard::byEarKeyName())});
    // The function reads m_shown when it is called, so it gives the kana on display then, not the
    // one at construction.
    addWriteIt(window, m_picture, [this](QPoint) { return m_shown; });
}

// Picture, clip and m_shown must change together, or a click would say, or "Write it" would write,
// another kana than the one to read.
void DrillQuestionPanel::ask(int i, const QString &name)
{
    // The idle caption is wider than the picture in some languages: nothing
    // of it may show beside the kana.
    setText(QString());
    DrawKanaPicture(KanaPictureSet::of(m_twin.script), i, m_picture, KanaNaming::Withheld);
    m_speaker->setClip(kanaClip(i));
    m_shown = catalogueKana(i, m_twin.script == KanaPictureSet::Script::Katakana);
    // setText() leaves a name set explicitly as it was, so without this the idle caption would
    // remain the panel's name.
    setAccessibleName(name);
}

// Undoes all that ask() set, so that nothing of the last kana stays behind the caption.
void DrillQuestionPanel::askNothing(const QString &caption)
{
    m_picture->clear();
    m_speaker->setClip(QString());
    m_shown = QChar();
    setText(caption);
    setAccessibleName(caption);
}

// With "ky" typed and a key refused the words are "typed ky, key refused"; with nothing typed,
// "key refused"; with neither they are empty, which clears the old description.
void DrillQuestionPanel::tellTyped(const QString &typed, bool refused)
{
    QString said = typed.isEmpty() ? QString() : QCoreApplication::translate("TSimpleDrillFrm", "typed %1").arg(typed);
    if (refused)
        said = said.isEmpty() ? QCoreApplication::translate("TSimpleDrillFrm", "key refused") : QCoreApplication::translate("TSimpleDrillFrm", "%1, key refused").arg(said);
    if (accessibleDescription() != said) {
        setAccessibleDescription(said);
    } else if (refused) {
        // A second refusal in a row after "ky" builds the same words, so the change is announced
        // by hand.
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}
