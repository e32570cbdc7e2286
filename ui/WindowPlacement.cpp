// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int FixedBorder = 3;
constexpr int SizingBorder = 4;
constexpr int CaptionHeight = 19;

} // namespace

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

QSize clientSizeForOuter(QSize outer, FrameStyle style)
{
    const int border = style == FrameStyle::Fixed ? FixedBorder : SizingBorder;
    return {outer.width() - 2 * border, outer.height() - 2 * border - CaptionHeight};
}

void setLaidOutSize(QWidget *window, QSize clientSize)
{
    window->setMinimumSize(clientSize);
    window->resize(clientSize);
}

void placeAt(QWidget *window, QPoint pos)
{
    window->move(pos);
}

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
