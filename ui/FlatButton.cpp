// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FlatButton.h"

#include "ui/KeptColours.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

FlatButton::FlatButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    // Flat buttons are mouse-only, like those of the toolkit the layouts come
    // from: clicking one leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

bool FlatButton::event(QEvent *event)
{
    // setDefaultAction() gives the button its action's tip, which is the
    // caption unless the action has a tip of its own: no tip repeats what
    // the button already says.
    if (event->type() == QEvent::ToolTip && toolTip() == text()) {
        event->ignore();
        return true;
    }
    // A window blocked by a modal one hears of no Leave, though the pointer
    // that clicked the button is now over the window the click opened: drop
    // the raised edge here.  Once unblocked, the next Enter raises it again.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        m_hovered = false;
        update();
    }
    return QToolButton::event(event);
}

void FlatButton::setGlyphStrip(const QPixmap &strip, int images)
{
    if (strip.isNull() || images < 1) {
        m_glyph = m_disabledGlyph = QPixmap();
        update();
        return;
    }
    const qreal dpr = strip.devicePixelRatio();
    const int w = strip.width() / images;
    m_glyph = strip.copy(0, 0, w, strip.height());
    m_glyph.setDevicePixelRatio(dpr);
    m_disabledGlyph = images > 1 ? strip.copy(w, 0, w, strip.height()) : QPixmap();
    m_disabledGlyph.setDevicePixelRatio(dpr);
    update();
}

QColor FlatButton::textColor() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void FlatButton::setTextColor(const QColor &color)
{
    KeptColours::keep(this, [color] { return KeptColours::whileEnabled(QPalette::ButtonText, color); });
}

QSize FlatButton::sizeHint() const
{
    const QSize glyph = m_glyph.isNull() ? QSize() : m_glyph.deviceIndependentSize().toSize();
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    const int gap = glyph.isEmpty() || text.isEmpty() ? 0 : m_spacing;
    if (m_placement == GlyphPlacement::Above)
        return {qMax(glyph.width(), text.width()) + 8, glyph.height() + gap + text.height() + 8};
    return {glyph.width() + gap + text.width() + 8, qMax(glyph.height(), text.height()) + 8};
}

void FlatButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QToolButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QToolButton::leaveEvent(event);
}

void FlatButton::setMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    update();
}

void FlatButton::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        // A dialog that shows hands its focus widget a Tab focus before any
        // key can have been pressed: only a window in front takes keys.
        m_keyboardFocus = isActiveWindow();
        break;
    case Qt::MouseFocusReason:
        m_keyboardFocus = false;
        break;
    default:
        // The window coming back to the front, or a menu closing, gives the
        // focus back as it was: marked if the keyboard had brought it.
        break;
    }
    QToolButton::focusInEvent(event);
}

void FlatButton::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                  || event->key() == Qt::Key_Enter)) {
        m_pressedByKey = true;
        // A key on the button shows where the focus is, whatever brought it.
        if (!m_keyboardFocus) {
            m_keyboardFocus = true;
            update();
        }
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Return presses the button as Space does, like a push button's.
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void FlatButton::mousePressEvent(QMouseEvent *event)
{
    m_pressedByKey = false;
    QToolButton::mousePressEvent(event);
}

void FlatButton::paintFocusMark(QPainter &painter)
{
    // A dotted frame in the caption's colour, as keyboard users know it from
    // flat buttons.  The style's own focus frame is made for its raised
    // buttons and all but vanishes over the wallpaper.
    QPen pen(palette().color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    painter.restore();
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    if (enabled && isDown())
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
    else if (enabled && (m_hovered || m_marked))
        qDrawShadePanel(&painter, rect(), palette(), false, 1);

    const QPixmap &glyph = !enabled && !m_disabledGlyph.isNull() ? m_disabledGlyph : m_glyph;
    const QSize glyphSize = glyph.isNull() ? QSize(0, 0) : glyph.deviceIndependentSize().toSize();
    const QString caption = text();
    const QSize textSize = caption.isEmpty() ? QSize(0, 0)
                                             : painter.fontMetrics().size(Qt::TextSingleLine, caption);
    const int gap = glyphSize.isEmpty() || textSize.isEmpty() ? 0 : m_spacing;
    // A pressed button shifts its content by one pixel, as a key goes down.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);

    QPoint glyphPos;
    QRect textRect;
    switch (m_placement) {
    case GlyphPlacement::Above: {
        const int top = (height() - glyphSize.height() - gap - textSize.height()) / 2;
        glyphPos = {(width() - glyphSize.width()) / 2, top};
        textRect = {0, top + glyphSize.height() + gap, width(), textSize.height()};
        break;
    }
    case GlyphPlacement::LeftCentred:
    case GlyphPlacement::LeftAtMargin: {
        const int left = m_placement == GlyphPlacement::LeftAtMargin
                ? m_margin
                : (width() - glyphSize.width() - gap - textSize.width()) / 2;
        glyphPos = {left, (height() - glyphSize.height()) / 2};
        textRect = {left + glyphSize.width() + gap, 0, textSize.width(), height()};
        break;
    }
    }

    if (!glyph.isNull())
        painter.drawPixmap(glyphPos + shift, glyph);
    if (!caption.isEmpty()) {
        painter.setPen(palette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(textRect.translated(shift), Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    if (showsFocusMark())
        paintFocusMark(painter);
}
