// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormWPed.h"

#include "ui/NoEscape.h"
#include "ui/SayEachKanaKey.h"
#include "ui/WindowType.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

// Tiles one bitmap behind a dialog's child controls and keeps it in step with the desktop's
// palette. A palette change reaches changeEvent, which calls applyLook; that takes a new wallpaper
// only if the window wears one from the look and the look has changed, and then calls lookChanged
// in either case. paintEvent gets the grid from tileOrigins. The window deletes itself once
// closed, so no pointer to it may be used after that.
TFormWallPapered::TFormWallPapered(QWidget *parent)
    : QDialog(parent)
{
    WindowType::give(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
    addSayEachKanaKey(this);
}

TFormWallPapered::~TFormWallPapered() = default;

QImage &TFormWallPapered::WallPaper()
{
    return m_wallPaper;
}

const QImage &TFormWallPapered::WallPaper() const
{
    return m_wallPaper;
}

void TFormWallPapered::setWallPaper(const QImage &picture)
{
    m_wallPaper = picture;
    if (isVisible())
        repaint();
}

QList<QPoint> TFormWallPapered::tileOrigins(QSize clientSize, QSize tileSize)
{
    QList<QPoint> origins;
    if (tileSize.isEmpty() || clientSize.isEmpty())
        return origins;
    // A 300 x 200 client with a 128 x 96 tile gives 2 columns and 2 rows; the loops include both
    // ends, so 9 origins come out, the last at (256, 192). Where the size divides exactly, the
    // extra tiles start just outside the client and paintEvent skips them.
    const int columns = clientSize.width() / tileSize.width();
    const int rows = clientSize.height() / tileSize.height();
    origins.reserve((columns + 1) * (rows + 1));
    for (int c = 0; c <= columns; ++c) {
        for (int r = 0; r <= rows; ++r)
            origins.append(QPoint(c * tileSize.width(), r * tileSize.height()));
    }
    return origins;
}

void TFormWallPapered::setWallPaperFromLook()
{
    m_wallPaperLook = Look::current();
    setWallPaper(Look::wallpaper(*m_wallPaperLook));
}

void TFormWallPapered::addCaption(QWidget *caption)
{
    Look::colourCaption(caption);
}

void TFormWallPapered::applyLook()
{
    // A window that never called setWallPaperFromLook has no stored look, so its picture stays
    // through palette changes.
    if (m_wallPaperLook && *m_wallPaperLook != Look::current())
        setWallPaperFromLook();
    lookChanged();
}

void TFormWallPapered::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (Look::isPaletteChange(event))
        applyLook();
}

void TFormWallPapered::paintEvent(QPaintEvent *event)
{
    if (m_wallPaper.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    // Drawn from the bitmap as it is: the painter turns its palette into
    // colours a line at a time, where a pixmap of the tile would hold it as a
    // full-colour copy (four bytes a pixel) for as long as the window lives.
    QPainter painter(this);
    painter.setClipRect(event->rect());
    const QSize tileSize = m_wallPaper.deviceIndependentSize().toSize();
    for (const QPoint &origin : tileOrigins(size(), tileSize)) {
        if (event->rect().intersects(QRect(origin, tileSize)))
            painter.drawImage(origin, m_wallPaper);
    }
}

void TFormWallPapered::keyPressEvent(QKeyEvent *event)
{
    if (!swallowEscape(event))
        QDialog::keyPressEvent(event);
}
