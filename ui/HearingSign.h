// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

// The sign a listening drill shows in place of its kana: a loudspeaker
// giving sound, which tells that the kana is to be heard and nothing of which
// one.  A click says it again.  A note goes under a smaller loudspeaker,
// struck through where nothing can be heard.
//
// A white card with dark ink in either look, as the kana pictures it stands
// in for; the glyph is drawn as paths, sharp at any scale.  A button that
// paints itself: QAbstractButton gives the click, the press on release over
// it and a screen reader's "press" action; no style draws this sign.
class HearingSign : public QAbstractButton
{
    Q_OBJECT

public:
    explicit HearingSign(QWidget *parent = nullptr);

    QString note() const { return m_note; }
    bool sounds() const { return m_sounds; }
    // The loudspeaker alone with no note; sounds false strikes it through.
    void setNote(const QString &note, bool sounds = true);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_note;
    bool m_sounds = true;
};
