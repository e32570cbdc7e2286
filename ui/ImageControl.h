// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// An image control: holds one bitmap and shows it at the top-left corner at
// its own size, or stretched to the control when stretch is on.  It shows
// nothing (lets its parent show through) while the bitmap is empty.
//
// A stretched bitmap blown up from fewer pixels than it covers looks soft,
// so the bitmap may come with a sharper rendering of itself: more pixels of
// the same picture.  When stretched, the control paints from whichever of
// the two has enough pixels for the device pixels it covers (the fewer such,
// else the larger) and scales it smoothly to exactly those pixels.  The
// bitmap stays what the control holds and tells of.
//
// Not a QLabel: a label shows the one pixmap it is given, scaled once its
// own way; this control holds the bitmap a window drew and paints a
// stretched one from its sharper rendering.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    // Replaces the bitmap and schedules a repaint.  The description is what
    // a screen reader says the control shows, such as "hiragana ka".
    // The sharper rendering, if given, must show the same picture.
    void setPicture(const QImage &picture, const QString &description, const QImage &sharper = {});
    void clear();

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What a stretched control paints: its source scaled to the device
    // pixels it covers, made again only when the size or the screen's scale
    // changes.
    const QImage &stretched();

    QImage m_picture;
    QImage m_sharper;
    QImage m_stretched;
    bool m_stretch = false;
};
