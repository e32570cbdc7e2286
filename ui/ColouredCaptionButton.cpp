// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColouredCaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Draws a push button in stages, bevel, caption, then focus frame, so that the stored colour
// reaches the caption alone.
ColouredCaptionButton::ColouredCaptionButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void ColouredCaptionButton::setCaptionColour(const QColor &colour)
{
    m_captionColour = colour;
    update();
}

QColor ColouredCaptionButton::captionColour() const
{
    // The fallback is the active group's colour, even while the button is disabled.
    return m_captionColour.isValid() ? m_captionColour : palette().color(QPalette::Active, QPalette::ButtonText);
}

void ColouredCaptionButton::paintEvent(QPaintEvent *)
{
    // The steps of a plain push button's drawing, with the caption's colour
    // changed in between.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // A copy, because the focus frame below still needs the unchanged option.
    QStyleOptionButton caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (m_captionColour.isValid()) {
        // The Disabled group is left alone, so a disabled button keeps the palette's greyed
        // caption.
        caption.palette.setColor(QPalette::Active, QPalette::ButtonText, m_captionColour);
        caption.palette.setColor(QPalette::Inactive, QPalette::ButtonText, m_captionColour);
    }
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base part, such as state and palette; its rect comes along too, so the
        // focus rect must be set afterwards.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
