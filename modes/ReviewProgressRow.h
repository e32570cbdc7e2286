// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class DrillRecord;
class ProgressKeeper;
class QCheckBox;
class QGridLayout;
class QPushButton;

// The run's review's part in the learner's progress, at its foot: "Keep my progress on this computer", which keeps the run on
// screen from that moment; "Drill These", which asks for a drill of the
// run's misses; and "Progress", which asks for the Progress window, on a
// line under the box with the review's Close.  The
// review passes both requests on through its drill.
class ReviewProgressRow : public QWidget
{
    Q_OBJECT

public:
    ReviewProgressRow(const DrillRecord &record, ProgressKeeper &keeper, QWidget *review);

    // Puts the review's own button at the end of the buttons' line.
    void addAtEnd(QWidget *widget);

    QCheckBox *keepBox() const { return m_keep; }
    QPushButton *drillButton() const { return m_drill; }
    QPushButton *progressButton() const { return m_progress; }

Q_SIGNALS:
    // The kana missed in the run, in catalogue order.
    void missesWanted(const QList<int> &kana);
    void progressRequested();

private:
    void keepToggled(bool on);
    bool forgetConfirmed();
    void showRecord();

    const DrillRecord &m_record;
    ProgressKeeper &m_keeper;
    QGridLayout *m_layout = nullptr;
    QCheckBox *m_keep = nullptr;
    QPushButton *m_drill = nullptr;
    QPushButton *m_progress = nullptr;
};
