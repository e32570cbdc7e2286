// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutUnt.h"

#include "pictures/Artwork.h"
#include "ui/ImageControl.h"
#include "ui/LabelLayout.h"
#include "ui/SayEachKanaKey.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QKeyEvent>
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

    auto *icon = new ImageControl(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(IconGeometry);
    icon->setStretch(true);
    icon->setPicture(loadArtwork(QStringLiteral(":/icons/logo.png")), tr("Torvelin logo"));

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

void TAboutBox::showEvent(QShowEvent *event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
