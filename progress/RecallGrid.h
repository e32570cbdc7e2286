// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QList>
#include <QWidget>

class RecallCell;

// A script's 46 kana as the gojuon grid lays them out (five vowel columns,
// eleven rows, the gaps of the ya and wa rows left open), each a RecallCell.
//
// The grid is one stop for Tab: the focus enters it on the cell it left,
// and the arrow keys, Home and End move it between the cells.
class RecallGrid : public QWidget
{
    Q_OBJECT

public:
    explicit RecallGrid(DrillScript script, QWidget *parent = nullptr);

    DrillScript script() const { return m_script; }
    RecallCell *cell(int kana) const { return m_cells.value(kana); }

    // Every cell's facts, by catalogue index; a kana missing from `facts` is
    // shown as never answered.
    void setProgress(const QList<KanaProgress> &facts, qint64 nowMs, const LearnerDays &calendar);

Q_SIGNALS:
    void cellShown(RecallCell *cell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveFocus(RecallCell *from, int key);
    void makeTabStop(RecallCell *cell);

    DrillScript m_script;
    QList<RecallCell *> m_cells;
};
