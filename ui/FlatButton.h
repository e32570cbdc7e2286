// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QToolButton>

class QPainter;

// A flat, transparent button: nothing but its glyph and caption until the
// mouse is over it (then a raised edge) or presses it (a sunken edge).  The
// glyph and caption keep their full colour while the mouse is away.
// An auto-raising QToolButton that paints itself: the styles draw a tool
// button's hover frame in their own colours and thickness, never the
// 1-pixel shaded edge these buttons have.
//
// setDefaultAction() gives the button its action's caption and enabled
// state, and clicking triggers the action.
//
// By default it takes no keyboard focus.  A window that lets the keyboard
// reach it gives it Qt::TabFocus: a click still leaves the focus where it
// was, Tab brings a focus mark, and Space or Return press the button.
class FlatButton : public QToolButton
{
    Q_OBJECT

public:
    enum class GlyphPlacement {
        Above,        // glyph above the caption, the pair centred
        LeftCentred,  // glyph left of the caption, the pair centred
        LeftAtMargin, // glyph at margin() from the left edge, caption after it
    };

    explicit FlatButton(QWidget *parent = nullptr);

    // A glyph strip holds images side by side of equal width: the first is
    // the normal glyph, the second (if any) the one shown while disabled.
    void setGlyphStrip(const QPixmap &strip, int images);
    QPixmap glyph() const { return m_glyph; }

    void setGlyphPlacement(GlyphPlacement placement) { m_placement = placement; update(); }
    GlyphPlacement glyphPlacement() const { return m_placement; }
    void setSpacing(int spacing) { m_spacing = spacing; update(); }
    void setMargin(int margin) { m_margin = margin; update(); }
    int spacing() const { return m_spacing; }
    int margin() const { return m_margin; }

    QColor textColor() const;
    void setTextColor(const QColor &color);

    QSize sizeHint() const override;

    // True while the button holds a focus that came from the keyboard; only
    // then is the focus mark drawn, so a mouse user never sees one.
    bool showsFocusMark() const { return hasFocus() && m_keyboardFocus; }
    // A marked button shows the raised edge the mouse gives it, so that a
    // window can point out a few buttons at once.
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }

    // True when the last press came from a key rather than the mouse.
    bool pressedByKey() const { return m_pressedByKey; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void paintFocusMark(QPainter &painter);

    QPixmap m_glyph;
    QPixmap m_disabledGlyph;
    GlyphPlacement m_placement = GlyphPlacement::LeftCentred;
    int m_spacing = 2;
    int m_margin = 10;
    bool m_hovered = false;
    bool m_marked = false;
    bool m_keyboardFocus = false;
    bool m_pressedByKey = false;
};
