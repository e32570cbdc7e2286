// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class Voice;

// Makes a picture say its kana when clicked.  The mouse finds it by the
// pointer, a pointing hand, and by a tooltip that tells what a click does,
// the state of "say each kana" and, where sound cannot play, that it cannot.
//
// The picture knows what it says: a picture of one kana is told its clip
// whenever its window shows another kana, a table is given its cells once.
// A click, or a key its window passes down (say), goes to the voice from here,
// and said is the one word that comes back up.
//
// Whether sound can play is asked only when the tooltip is about to show:
// asking starts the voice's process, which start-up must not pay for.  The
// tooltip shows at once with what the voice knows, and changes if the
// answer, come meanwhile, says otherwise.
class SpeakingPicture : public QObject
{
    Q_OBJECT

public:
    // The clip a click at a point of a table says (kana/KanaSounds.h), or
    // an empty string in a gap between its kana.
    using ClipAt = std::function<QString(QPoint)>;

    // A picture of one kana, which says the clip last given to setClip.
    // The pointer is a pointing hand over the whole of it, which may be
    // blank a moment.  Watches picture, and is its child.  action is the
    // tooltip's first words, such as "Click to hear it".  It speaks with
    // the window's voice.
    explicit SpeakingPicture(QWidget *picture, Voice &voice, const QString &action);
    // A table of kana, whose cells clipAt tells apart; the pointer is a
    // pointing hand only over its kana.
    explicit SpeakingPicture(QWidget *picture, Voice &voice, ClipAt clipAt, const QString &action);

    // The clip of the kana the picture shows now; empty while it shows none.
    void setClip(const QString &clip) { m_clip = clip; }
    const QString &clip() const { return m_clip; }

    // Further lines of the tooltip, after what a click does.
    void setNotes(const QStringList &notes) { m_notes = notes; }

    // Says the kana the picture shows, as a click on it would: for a key of
    // its window.  False when it shows none; true, though nothing may be
    // heard, when it does.
    bool say() { return sayAt({}); }

Q_SIGNALS:
    // A click or say has said clip: the voice has answered that it is on
    // its way to a device.  Where no sound can play, a click says nothing
    // and this stays quiet.
    void said(const QString &clip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString clipAt(QPoint pos) const { return m_clipAt ? m_clipAt(pos) : m_clip; }
    bool sayAt(QPoint pos);
    void pointAt(QPoint pos);
    // The tooltip as the voice's last answer has it.
    QString toolTipText() const;
    // Shows it, and asks the voice again (which starts its process).
    void showToolTip(QPoint at);

    QWidget *m_picture;
    Voice &m_voice;
    ClipAt m_clipAt;
    QString m_clip;
    QString m_action;
    QStringList m_notes;
};
