// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose caption has a colour of its own while it is enabled.
//
// The colour stays out of the button's palette on purpose: the style files
// its drawings of a button face in the pixmap cache under the palette they
// were drawn with, and a palette made for each new window files a new face
// for every window ever opened, never to be used again.  So the face is drawn
// with the window's own palette and only the caption with the colour.
class ColouredCaptionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColouredCaptionButton(const QString &text, QWidget *parent = nullptr);

    // An invalid colour gives the palette's usual caption colour.
    void setCaptionColour(const QColor &colour);
    QColor captionColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_captionColour;
};
