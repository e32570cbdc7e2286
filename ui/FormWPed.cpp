// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormWPed.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int FixedBorder = 3;
constexpr int SizingBorder = 4;
constexpr int CaptionHeight = 19;

} // namespace

QSize clientSizeForOuter(QSize outer, FrameStyle style)
{
    const int border = style == FrameStyle::Fixed ? FixedBorder : SizingBorder;
    return {outer.width() - 2 * border, outer.height() - 2 * border - CaptionHeight};
}

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

namespace {

// Centres a window once more when its first paint shows that the frame the
// window manager drew differs from the one guessed before it was shown: a
// fixed-size window may get a thinner frame than its resizable owner.
class RecentreOnOwnFrame : public QObject
{
public:
    RecentreOnOwnFrame(QWidget *window, QMargins guessed)
        : QObject(window)
        , m_guessed(guessed)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            const QMargins own = frameMargins(window);
            if (!own.isNull() && own != m_guessed)
                centreOnScreen(window);
            deleteLater();
        }
        return false;
    }

private:
    QMargins m_guessed;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window about to be shown has no frame yet; its owner's, which the
    // window manager has drawn by now, is the frame it will most likely get.
    // With no window manager both are empty and the client area is the
    // outer frame.
    QMargins frame = frameMargins(window);
    if (frame.isNull() && window->parentWidget()) {
        frame = frameMargins(window->parentWidget()->window());
        if (!frame.isNull())
            new RecentreOnOwnFrame(window, frame);
    }
    const QRect desktop = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint corner(desktop.left() + qMax(0, (desktop.width() - outer.width()) / 2),
                        desktop.top() + qMax(0, (desktop.height() - outer.height()) / 2));
    // Placed by its client area: a frame position would leave the frame to
    // Qt's guess of it.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

TFormWallPapered::TFormWallPapered(QWidget *parent)
    : QDialog(parent)
{
    // A window of its own, with the usual caption buttons.  One with an
    // owner is a dialog to the window system: only then does Qt on X11 mark
    // it transient for its owner, so that a window manager keeps it above
    // the owner it blocks, and Wayland gives it its owner as parent.
    setWindowFlags((parent ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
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
    const int columns = clientSize.width() / tileSize.width();
    const int rows = clientSize.height() / tileSize.height();
    origins.reserve((columns + 1) * (rows + 1));
    for (int c = 0; c <= columns; ++c) {
        for (int r = 0; r <= rows; ++r)
            origins.append(QPoint(c * tileSize.width(), r * tileSize.height()));
    }
    return origins;
}

void TFormWallPapered::placeAt(QPoint pos)
{
    move(pos);
}

void TFormWallPapered::setLaidOutSize(QSize clientSize)
{
    setMinimumSize(clientSize);
    resize(clientSize);
}

void TFormWallPapered::setWallPaperFromLook()
{
    m_wallPaperLook = Look::current();
    setWallPaper(Look::wallpaper(*m_wallPaperLook));
}

void TFormWallPapered::addCaption(QWidget *caption)
{
    m_captions.append(caption);
    Look::colourCaption(caption);
}

void TFormWallPapered::applyLook()
{
    if (m_wallPaperLook && *m_wallPaperLook != Look::current())
        setWallPaperFromLook();
    for (QWidget *caption : std::as_const(m_captions)) {
        if (caption)
            Look::colourCaption(caption);
    }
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
    // These windows have no Cancel button: Escape closes none of them.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
