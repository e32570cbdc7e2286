// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <limits>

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

// Runs a correction once, at a window's first event of a kind: at its
// first paint only is the frame the window manager drew known, and before
// the window was shown it was a guess.
class OnFirst : public QObject
{
public:
    OnFirst(QEvent::Type type, QWidget *window, std::function<void(QWidget *)> correct)
        : QObject(window)
        , m_type(type)
        , m_correct(std::move(correct))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            m_correct(window);
            deleteLater();
        }
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QWidget *)> m_correct;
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

namespace {

// The frame a window not yet shown will most likely get: its owner's, which
// the window manager has drawn by now.  With no window manager both are
// empty and the client area is the outer frame.
QMargins expectedFrame(const QWidget *window)
{
    const QMargins own = frameMargins(window);
    if (!own.isNull() || !window->parentWidget())
        return own;
    return frameMargins(window->parentWidget()->window());
}

QRect availableAround(const QWidget *window, QPoint pos)
{
    const QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QRect keptInside(QRect frame, QRect available)
{
    if (available.isEmpty())
        return frame;
    const int left = std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    return {QPoint(left, top), frame.size()};
}

QRect besideOwner(QSize outer, QRect owner, QRect available, int gap)
{
    const QRect candidates[] = {
        keptInside({QPoint(owner.right() + 1 + gap, owner.top()), outer}, available),
        keptInside({QPoint(owner.left() - gap - outer.width(), owner.top()), outer}, available),
        keptInside({QPoint(owner.left(), owner.bottom() + 1 + gap), outer}, available),
        keptInside({QPoint(owner.left(), owner.top() - gap - outer.height()), outer}, available),
    };
    const auto covered = [&owner](const QRect &place) {
        const QRect both = place.intersected(owner);
        return qint64(both.width()) * both.height();
    };
    return *std::min_element(std::begin(candidates), std::end(candidates),
                             [&covered](const QRect &a, const QRect &b) { return covered(a) < covered(b); });
}

SideBySide besideOwnerMoving(QSize outer, QRect owner, QRect available, int gap)
{
    const QRect placed = besideOwner(outer, owner, available, gap);
    SideBySide best{owner, placed};
    if (!placed.intersects(owner))
        return best;
    int leastShift = std::numeric_limits<int>::max();
    const auto consider = [&](QRect window, QPoint ownerAt) {
        const QRect moved(ownerAt, owner.size());
        const int shift = (ownerAt - owner.topLeft()).manhattanLength();
        if (shift < leastShift && !moved.intersects(window) && available.contains(moved)) {
            leastShift = shift;
            best = {moved, window};
        }
    };
    // Each side in turn, the window as near the owner as the area allows
    // and the owner moved over the least that clears it.
    if (owner.width() + gap + outer.width() <= available.width()) {
        const QRect right = keptInside({QPoint(owner.right() + 1 + gap, owner.top()), outer}, available);
        consider(right, {std::min(owner.left(), right.left() - gap - owner.width()), owner.top()});
        const QRect left = keptInside({QPoint(owner.left() - gap - outer.width(), owner.top()), outer}, available);
        consider(left, {std::max(owner.left(), left.right() + 1 + gap), owner.top()});
    }
    if (owner.height() + gap + outer.height() <= available.height()) {
        const QRect below = keptInside({QPoint(owner.left(), owner.bottom() + 1 + gap), outer}, available);
        consider(below, {owner.left(), std::min(owner.top(), below.top() - gap - owner.height())});
        const QRect above = keptInside({QPoint(owner.left(), owner.top() - gap - outer.height()), outer}, available);
        consider(above, {owner.left(), std::max(owner.top(), above.bottom() + 1 + gap)});
    }
    return best;
}

namespace {

// A fixed-size window may get a thinner frame than its resizable owner: it
// is centred again when its own differs from the one guessed.
void recentreOnOwnFrame(QWidget *window, QMargins guessed)
{
    new OnFirst(QEvent::Paint, window, [guessed](QWidget *shown) {
        const QMargins own = frameMargins(shown);
        if (!own.isNull() && own != guessed)
            centreOnScreen(shown);
    });
}

// The frame the window manager drew may take a window past the screen's
// edge: it is moved in once more.
void keepWholeOnOwnFrame(QWidget *window)
{
    new OnFirst(QEvent::Paint, window, [](QWidget *shown) {
        const QRect frame = shown->frameGeometry();
        const QRect kept = keptInside(frame, availableAround(shown, frame.topLeft()));
        if (kept != frame)
            shown->move(kept.topLeft());
    });
}

} // namespace

void placeAt(QWidget *window, QPoint pos)
{
    const QMargins frame = expectedFrame(window);
    const QRect kept = keptInside({pos, window->size().grownBy(frame)}, availableAround(window, pos));
    window->move(kept.topLeft());
    if (!window->isVisible())
        keepWholeOnOwnFrame(window);
}

void placeBesideOwner(QWidget *window, QWidget *owner, int gap)
{
    const SideBySide beside = besideOwnerMoving(window->size().grownBy(expectedFrame(window)), owner->frameGeometry(),
                                                availableAround(owner, owner->frameGeometry().center()), gap);
    if (beside.owner != owner->frameGeometry())
        owner->move(beside.owner.topLeft());
    window->move(beside.window.topLeft());
    if (!window->isVisible())
        keepWholeOnOwnFrame(window);
}

namespace {

// The largest client area the window's screen shows whole: its available
// area less the frame the window will most likely get.
QSize clientRoom(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size().shrunkBy(expectedFrame(window))
                  : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace

void fitToScreen(QWidget *window, QSize clientSize)
{
    const auto fit = [clientSize](QWidget *window) {
        const QSize fitted = clientSize.boundedTo(clientRoom(window)).expandedTo(window->minimumSizeHint());
        if (fitted == window->size())
            return;
        window->resize(fitted);
        const QRect frame = window->frameGeometry();
        window->move(keptInside(frame, availableAround(window, frame.topLeft())).topLeft());
    };
    fit(window);
    // The frame the window gets is known for sure only once it shows, and
    // once the window manager has drawn it: it is fitted again then.
    for (QEvent::Type known : {QEvent::Show, QEvent::Paint})
        new OnFirst(known, window, fit);
}

namespace {

// The content's whole size, with the height its wrapped captions take at
// that width, kept as its least; the window at that size, or as large as
// its screen's available area, less the frame it will most likely get,
// allows.  True when the window's size changed.
bool fitWholeOrScrolling(QWidget *window, QWidget *content)
{
    QSize whole = content->sizeHint();
    whole.setHeight(std::max(whole.height(), content->heightForWidth(whole.width())));
    content->setMinimumSize(whole);
    const QSize fitted = whole.boundedTo(clientRoom(window));
    if (fitted == window->size())
        return false;
    setLaidOutSize(window, fitted);
    return true;
}

} // namespace

QScrollArea *centreWholeOrScrolling(QWidget *window, QWidget *content)
{
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The window's wallpaper shows through.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    fitWholeOrScrolling(window, content);
    centreOnScreen(window);
    // The captions' room is known for sure only once every layout under the
    // window has run, and the frame the window gets most likely once it is
    // made: just before it first shows.
    new OnFirst(QEvent::Show, window, [content](QWidget *shown) {
        if (fitWholeOrScrolling(shown, content))
            centreOnScreen(shown);
    });
    return scroll;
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
            recentreOnOwnFrame(window, frame);
    }
    const QRect desktop = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint centred(desktop.left() + qMax(0, (desktop.width() - outer.width()) / 2),
                         desktop.top() + qMax(0, (desktop.height() - outer.height()) / 2));
    // Off the panels, where the centre would put it under one.
    const QPoint corner = keptInside({centred, outer}, screen->availableGeometry()).topLeft();
    // Placed by its client area: a frame position would leave the frame to
    // Qt's guess of it.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
    if (!window->isVisible())
        keepWholeOnOwnFrame(window);
}
