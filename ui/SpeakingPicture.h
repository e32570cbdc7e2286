// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Makes a picture say its kana when clicked.  The mouse finds it by the
// pointer, a pointing hand, and by a tooltip that tells what a click does,
// the state of "say each kana" and, where sound cannot play, that it cannot.
//
// Whether sound can play is asked only when the tooltip is about to show:
// asking loads the voice plugin, which start-up must not pay for.
class SpeakingPicture : public QObject
{
    Q_OBJECT

public:
    // The clip a click at a point of the picture says (kana/KanaSounds.h),
    // or an empty string where a click says nothing: a blank frame, a gap
    // between a table's kana.
    using ClipAt = std::function<QString(QPoint)>;

    // Where the pointer is a pointing hand: over the whole of a picture of
    // one kana, which may be blank a moment; over a table, only on its kana.
    enum class Pointer { Everywhere, OverKana };

    // Watches picture, and is its child.  action is the tooltip's first
    // words, such as "Click to hear it".
    explicit SpeakingPicture(QWidget *picture, ClipAt clipAt, const QString &action,
                             Pointer pointer = Pointer::Everywhere);

    // Further lines of the tooltip, after what a click does.
    void setNotes(const QStringList &notes) { m_notes = notes; }

    // Says what a click at pos would, as a key of the picture's window
    // does; false when there is nothing to say there.
    bool sayAt(QPoint pos);

    // The tooltip as it would show now.  Loads the voice plugin.
    QString toolTipNow() const;

Q_SIGNALS:
    // A click or sayAt has just said clip.
    void said(const QString &clip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointAt(QPoint pos);

    QWidget *m_picture;
    ClipAt m_clipAt;
    QString m_action;
    QStringList m_notes;
    Pointer m_pointer;
};
