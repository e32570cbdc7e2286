// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A transparent text label: draws only its caption, so the window's wallpaper
// shows through.  With a shadow it first draws the caption one pixel up and
// to the left in the highlight colour, which lifts it off a busy background.
// Not a QLabel: its painting cannot add the shadow, and its margins and
// indent would move the text off the pixel the layouts place it on.
//
// The label grows to the right when its text needs more room than it was
// given: a desktop whose sans-serif is wider than the one the windows were
// laid out with must not cut captions.
class ShadowLabel : public QWidget
{
    Q_OBJECT

public:
    explicit ShadowLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    bool hasShadow() const { return m_shadow; }
    void setShadow(bool shadow);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitText();

    QString m_text;
    bool m_shadow = false;
};
