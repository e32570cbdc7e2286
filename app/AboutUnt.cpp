// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutUnt.h"

#include "pictures/Artwork.h"
#include "pictures/Colours.h"
#include "ui/ImageControl.h"
#include "ui/LabelLayout.h"
#include "ui/NoEscape.h"
#include "ui/Look.h"
#include "ui/SayEachKanaKey.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

#include <cstdlib>
#include <QPushButton>

namespace {

constexpr QSize ClientSize{378, 208};
constexpr QRect PanelGeometry{8, 8, 361, 161};
constexpr QRect IconGeometry{8, 8, 132, 60};
constexpr QRect OkGeometry{151, 176, 75, 25};

// The texts are the box's own: the name and the addresses are no captions to
// translate, and the version and copyright lines take their figures in.
constexpr LabelLayout ProductNameLabel{.name = "ProductName", .geometry = {160, 16, 186, 13}, .opaque = true};
constexpr LabelLayout VersionLabel{.name = "Version", .geometry = {160, 48, 65, 13}, .opaque = true};
constexpr LabelLayout CopyrightLabel{
    .name = "Copyright", .geometry = {45, 94, 262, 13}, .anchor = Qt::AlignHCenter, .opaque = true};
constexpr LabelLayout CommentsLabel{
    .name = "Comments", .geometry = {40, 117, 272, 26}, .anchor = Qt::AlignHCenter, .opaque = true};

// The logo's name and the line of scripts under it, drawn on no background
// of their own (see tools/artwork): they stand on the panel, which takes the
// desktop's window colour.
constexpr QRgb WordmarkColour = qRgb(0x7A, 0x1C, 0x18);
constexpr QRgb SubtitleColour = qRgb(0x50, 0x50, 0x58);
// Where the text starts, as a share of the logo's width; the tile left of it
// keeps its colours.
constexpr double TextStart = 58.0 / 132.0;
// The line of scripts is drawn in thin strokes, which the screen shows
// lighter than their colour: it needs a wide margin over 4.5 : 1.
constexpr double SubtitleRatio = 9;

// The logo with its text in colours that read on the given background: as
// drawn where they do, else lightened or darkened in their own hue.  On a
// mid-grey, where neither dark nor light letters read, the logo stands on a
// white card.
QImage logoOn(QColor behind)
{
    QImage logo = loadArtwork(QStringLiteral(":/icons/logo.png")).convertToFormat(QImage::Format_ARGB32);
    if (Colours::contrast(Colours::readableOn(QColor(SubtitleColour), {behind}, SubtitleRatio), behind) < SubtitleRatio) {
        behind = Qt::white;
        QImage card(logo.size(), QImage::Format_ARGB32);
        card.setDevicePixelRatio(logo.devicePixelRatio());
        card.fill(behind);
        QPainter(&card).drawImage(0, 0, logo);
        logo = card;
    }
    const QRgb wordmark = Colours::readableOn(QColor(WordmarkColour), {behind}).rgb();
    const QRgb subtitle = Colours::readableOn(QColor(SubtitleColour), {behind}, SubtitleRatio).rgb();
    if (wordmark == WordmarkColour && subtitle == SubtitleColour)
        return logo;
    // The edges of the letters are the same colour, only less opaque.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 48;
    };
    for (int y = 0; y < logo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(logo.scanLine(y));
        for (int x = int(logo.width() * TextStart); x < logo.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0)
                continue;
            if (near(pixel, WordmarkColour))
                line[x] = (wordmark & RGB_MASK) | (pixel & ~RGB_MASK);
            else if (near(pixel, SubtitleColour))
                line[x] = (subtitle & RGB_MASK) | (pixel & ~RGB_MASK);
        }
    }
    return logo;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(UiFont::font());
    setFixedSize(ClientSize);

    // A sunken outer edge with a raised one inside it.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(PanelGeometry);
    auto *inner = new QFrame(panel);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setLineWidth(1);
    inner->setGeometry(QRect(QPoint(1, 1), PanelGeometry.size() - QSize(2, 2)));

    m_logo = new ImageControl(panel);
    m_logo->setObjectName(QStringLiteral("ProgramIcon"));
    m_logo->setGeometry(IconGeometry);
    m_logo->setStretch(true);
    showLogo();

    addLabel(panel, ProductNameLabel, QStringLiteral("Torvelin"));
    addLabel(panel, VersionLabel, tr("Version %1").arg(QStringLiteral(TORVELIN_DISPLAY_VERSION)));
    addLabel(panel, CopyrightLabel, tr("Copyright \u00A9 2026 The Torvelin developers"));
    addLabel(panel, CommentsLabel, QStringLiteral("https://torvelin.example.org\ntorvelin@example.org"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(OkGeometry);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    addSayEachKanaKey(this);
}

void TAboutBox::showLogo()
{
    m_logo->setPicture(logoOn(palette().color(QPalette::Window)), tr("Torvelin logo"));
}

void TAboutBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (m_logo && Look::isPaletteChange(event))
        showLogo();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    if (!swallowEscape(event))
        QDialog::keyPressEvent(event);
}
