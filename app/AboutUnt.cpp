// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutUnt.h"

#include "pictures/Artwork.h"
#include "ui/ImageControl.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize ClientSize{378, 208};
constexpr QRect PanelGeometry{8, 8, 361, 161};
constexpr QRect IconGeometry{8, 8, 132, 60};
constexpr QRect OkGeometry{151, 176, 75, 25};

struct LabelSpec
{
    const char *name;
    QRect geometry;
    Qt::Alignment alignment;
};

constexpr LabelSpec ProductNameSpec{"ProductName", {160, 16, 186, 13}, Qt::AlignLeft};
constexpr LabelSpec VersionSpec{"Version", {160, 48, 65, 13}, Qt::AlignLeft};
constexpr LabelSpec CopyrightSpec{"Copyright", {45, 94, 262, 13}, Qt::AlignHCenter};
constexpr LabelSpec CommentsSpec{"Comments", {40, 117, 272, 26}, Qt::AlignHCenter};

QLabel *addLabel(QWidget *panel, const LabelSpec &spec, const QString &text)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QLatin1StringView(spec.name));
    label->setFont(UiFont::bold());
    label->setAlignment(spec.alignment | Qt::AlignTop);
    label->setAutoFillBackground(true); // an opaque background in the window colour
    // The labels size themselves to their text: a left-aligned one grows to
    // the right, a centred one about its centre, so a wider substitute font
    // never cuts a caption.
    QRect geometry = spec.geometry;
    const QSize needed = label->sizeHint();
    if (needed.width() > geometry.width()) {
        const int grow = needed.width() - geometry.width();
        geometry.adjust(spec.alignment & Qt::AlignHCenter ? -grow / 2 : 0, 0,
                        spec.alignment & Qt::AlignHCenter ? grow - grow / 2 : grow, 0);
    }
    geometry.setHeight(qMax(geometry.height(), needed.height()));
    label->setGeometry(geometry);
    return label;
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

    auto *icon = new ImageControl(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(IconGeometry);
    icon->setStretch(true);
    icon->setPicture(loadArtwork(QStringLiteral(":/icons/logo.png")), tr("Torvelin logo"));

    addLabel(panel, ProductNameSpec, QStringLiteral("Torvelin"));
    addLabel(panel, VersionSpec, tr("Version %1").arg(QStringLiteral(TORVELIN_DISPLAY_VERSION)));
    addLabel(panel, CopyrightSpec, tr("Copyright \u00A9 2026 The Torvelin developers"));
    addLabel(panel, CommentsSpec,
             QStringLiteral("https://torvelin.example.org\ntorvelin@example.org"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(OkGeometry);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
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
