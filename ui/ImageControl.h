// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// An image control: holds one bitmap and shows it at the top-left corner at
// its own size, or stretched to the control when stretch is on.  It shows
// nothing (lets its parent show through) while the bitmap is empty.
// Not a QLabel: a label scales a stretched picture once into a pixmap of its
// own, which smooths it differently from drawing the image into the control.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    // Replaces the bitmap and schedules a repaint.  The description is what
    // a screen reader says the control shows, such as "hiragana ka".
    void setPicture(const QImage &picture, const QString &description);
    void clear();

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // Tests and the benchmark build use this to see that a repaint happened.
    int paintCount() const { return m_paintCount; }

Q_SIGNALS:
    // The bitmap was replaced (the repaint comes later).  Lets a test see
    // in which order a window changes its pictures.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
    int m_paintCount = 0;
};
