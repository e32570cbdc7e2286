// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SearchModeUnt.h"

#include "kana/GenLibsUnt.h"
#include "pictures/KanaPictures.h"
#include "pictures/NamedBitmaps.h"
#include "ui/DrawKanaPicture.h"
#include "ui/ImageControl.h"
#include "ui/ShadowLabel.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QLineEdit>

namespace {

constexpr QPoint Position{272, 139};
constexpr QSize OuterSize{228, 117};
constexpr QRect EditGeometry{16, 40, 41, 21};
// Far longer than any romaji, so a text cut to it still finds nothing; short
// enough that the edit lays out a pasted megabyte's first part in no time
// instead of the whole of it at every key.
constexpr int MaxTextLength = 1024;

struct LabelSpec
{
    const char *name;
    const char *text;
    QRect geometry;
};

constexpr LabelSpec Labels[] = {
    {"RxLabel3", QT_TRANSLATE_NOOP("TSearchModeFrm", "Romanji"), {13, 16, 48, 13}},
    {"RxLabel1", QT_TRANSLATE_NOOP("TSearchModeFrm", "Hiragana"), {85, 72, 54, 13}},
    {"RxLabel2", QT_TRANSLATE_NOOP("TSearchModeFrm", "Katakana"), {157, 72, 57, 13}},
};

// A raised panel holding one 60 x 60 picture.  The two frames are not twins:
// the left panel is a pixel narrower than the right one, which holds its
// picture a pixel further in.
struct FrameSpec
{
    const char *panel;
    QRect panelGeometry;
    const char *image;
    QPoint imageAt;
    KanaPictureSet::Script script;
};

constexpr FrameSpec Frames[] = {
    {"Panel1", {80, 8, 63, 63}, "IraImg", {1, 1}, KanaPictureSet::Script::Hiragana},
    {"Panel2", {152, 8, 64, 63}, "KataImg", {2, 1}, KanaPictureSet::Script::Katakana},
};

} // namespace

TSearchModeFrm::TSearchModeFrm(QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("SearchModeFrm"));
    setWindowTitle(tr("Search Mode"));
    setFont(UiFont::font());

    buildLayout();
    // The window may be resized; the controls keep their places.
    setLaidOutSize(this, clientSizeForOuter(OuterSize, FrameStyle::Sizeable));
    placeAt(this, Position);

    connect(m_edit, &QLineEdit::textChanged, this, &TSearchModeFrm::EditChange);
    m_edit->setFocus();

    setWallPaperFromLook();
}

void TSearchModeFrm::buildLayout()
{
    for (const LabelSpec &spec : Labels) {
        auto *label = new ShadowLabel(tr(spec.text), this);
        label->setObjectName(QLatin1StringView(spec.name));
        label->setShadow(true);
        label->setFont(UiFont::bold());
        label->setGeometry(spec.geometry);
        addCaption(label);
    }

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setAccessibleName(tr("Romaji"));
    m_edit->setFont(UiFont::bold());
    m_edit->setGeometry(EditGeometry);
    m_edit->setMaxLength(MaxTextLength);

    for (const FrameSpec &spec : Frames) {
        auto *panel = new QFrame(this);
        panel->setObjectName(QLatin1StringView(spec.panel));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->setBackgroundRole(QPalette::Button);
        panel->setAutoFillBackground(true);
        panel->setGeometry(spec.panelGeometry);

        auto *image = new ImageControl(panel);
        image->setObjectName(QLatin1StringView(spec.image));
        image->setGeometry(QRect(spec.imageAt, QSize(KanaPictureSet::PictureSize,
                                                     KanaPictureSet::PictureSize)));
        (spec.script == KanaPictureSet::Script::Hiragana ? m_iraImg : m_kataImg) = image;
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
    if (i >= 0) {
        ShowKana(i + 1);
        return;
    }
    const QImage blank = namedBitmap(u"empty");
    m_iraImg->setPicture(blank, tr("no hiragana"));
    m_kataImg->setPicture(blank, tr("no katakana"));
}

void TSearchModeFrm::ShowKana(int n)
{
    // Katakana first, then hiragana: the order in which the frames have
    // always changed, which a screen reader announces.
    DrawKanaPicture(KanaPictureSet::katakana(), n - 1, m_kataImg);
    DrawKanaPicture(KanaPictureSet::hiragana(), n - 1, m_iraImg);
}
