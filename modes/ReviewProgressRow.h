// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class DrillRecord;
class QCheckBox;
class QPushButton;

// The run's review's part in the learner's progress, a row over its Close
// button: "Keep my progress on this computer", which keeps the run on
// screen from that moment; "Drill These", which asks for a drill of the
// run's misses; and "Progress", which asks for the Progress window.  The
// review passes both requests on through its drill.
class ReviewProgressRow : public QWidget
{
    Q_OBJECT

public:
    ReviewProgressRow(const DrillRecord &record, QWidget *review);

    QCheckBox *keepBox() const { return m_keep; }
    QPushButton *drillButton() const { return m_drill; }
    QPushButton *progressButton() const { return m_progress; }

Q_SIGNALS:
    // The kana missed in the run, in catalogue order.
    void missesWanted(const QList<int> &kana);
    void progressRequested();

private:
    void keepToggled(bool on);
    void showRecord();

    const DrillRecord &m_record;
    QCheckBox *m_keep = nullptr;
    QPushButton *m_drill = nullptr;
    QPushButton *m_progress = nullptr;
};
