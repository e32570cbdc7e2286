// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SearchModeUnt.h"

#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"
#include "pictures/KanaPictures.h"
#include "pictures/NamedBitmaps.h"
#include "ui/DrawKanaPicture.h"
#include "ui/FramedPicture.h"
#include "ui/ImageControl.h"
#include "ui/LabelLayout.h"
#include "ui/SpeakingPicture.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"
#include "ui/WriteIt.h"

#include <QLineEdit>

namespace {

constexpr QPoint Position{272, 139};
constexpr QSize OuterSize{228, 117};
constexpr QRect EditGeometry{16, 40, 41, 21};
// Far longer than any romaji, so a text cut to it still finds nothing; short
// enough that the edit lays out a pasted megabyte's first part in no time
// instead of the whole of it at every key.
constexpr int MaxTextLength = 1024;

constexpr LabelLayout Labels[] = {
    {.name = "RxLabel3", .text = QT_TRANSLATE_NOOP("TSearchModeFrm", "Romanji"), .geometry = {13, 16, 48, 13},
     .shadow = true},
    {.name = "RxLabel1", .text = QT_TRANSLATE_NOOP("TSearchModeFrm", "Hiragana"), .geometry = {85, 72, 54, 13},
     .shadow = true},
    {.name = "RxLabel2", .text = QT_TRANSLATE_NOOP("TSearchModeFrm", "Katakana"), .geometry = {157, 72, 57, 13},
     .shadow = true},
};

// The two frames are not twins: the left panel is a pixel narrower than the
// right one, which holds its picture a pixel further in.
constexpr FramedPicture HiraFrame{.panel = "Panel1", .image = "IraImg", .geometry = {80, 8, 63, 63}, .filled = true};
constexpr FramedPicture KataFrame{
    .panel = "Panel2", .image = "KataImg", .geometry = {152, 8, 64, 63}, .imageAt = {2, 1}, .filled = true};

} // namespace

TSearchModeFrm::TSearchModeFrm(QWidget *parent)
    : TSearchModeFrm(Voice::program(), parent)
{
}

TSearchModeFrm::TSearchModeFrm(Voice &voice, QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("SearchModeFrm"));
    setWindowTitle(tr("Search Mode"));
    setFont(UiFont::font());

    buildLayout(voice);
    // The window may be resized; the controls keep their places.
    setLaidOutSize(this, clientSizeForOuter(OuterSize, FrameStyle::Sizeable));
    placeAt(this, Position);

    connect(m_edit, &QLineEdit::textChanged, this, &TSearchModeFrm::EditChange);
    connect(m_edit, &QLineEdit::returnPressed, this, &TSearchModeFrm::sayKana);
    m_edit->setFocus();

    setWallPaperFromLook();
}

void TSearchModeFrm::buildLayout(Voice &voice)
{
    for (const LabelLayout &label : Labels)
        addCaption(addLabel(this, label, tr(label.text)));

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setAccessibleName(tr("Romaji"));
    m_edit->setFont(UiFont::bold());
    m_edit->setGeometry(EditGeometry);
    m_edit->setMaxLength(MaxTextLength);

    m_iraImg = addFramedPicture(this, HiraFrame);
    m_kataImg = addFramedPicture(this, KataFrame);
    // Either script says the same kana.
    for (ImageControl *picture : {m_iraImg, m_kataImg})
        m_speakers.append(new SpeakingPicture(picture, voice, tr("Click to hear it")));
    for (ImageControl *picture : {m_iraImg, m_kataImg}) {
        addWriteIt(this, picture, [this, katakana = picture == m_kataImg](QPoint) {
            return catalogueKana(findRomaji(KanaRomaji, m_edit->text()), katakana);
        });
    }
}

void TSearchModeFrm::showEvent(QShowEvent *event)
{
    TFormWallPapered::showEvent(event);
    EditChange();
}

void TSearchModeFrm::EditChange()
{
    // findRomaji compares lengths before characters, so even a pasted
    // megabyte costs no more than "ka".
    const int i = findRomaji(KanaRomaji, m_edit->text());
    setClip(kanaClip(i));
    if (i >= 0) {
        ShowKana(i);
        return;
    }
    const QImage blank = namedBitmap(u"empty");
    m_iraImg->setPicture(blank, tr("no hiragana"));
    m_kataImg->setPicture(blank, tr("no katakana"));
}

void TSearchModeFrm::setClip(const QString &clip)
{
    for (SpeakingPicture *speaker : m_speakers)
        speaker->setClip(clip);
}

void TSearchModeFrm::sayKana()
{
    m_speakers.first()->say();
}

void TSearchModeFrm::ShowKana(int i)
{
    // Katakana first, then hiragana: the order in which the frames have
    // always changed, which a screen reader announces.
    DrawKanaPicture(KanaPictureSet::katakana(), i, m_kataImg);
    DrawKanaPicture(KanaPictureSet::hiragana(), i, m_iraImg);
}
