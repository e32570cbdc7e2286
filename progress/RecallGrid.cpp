// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/RecallGrid.h"

#include "kana/GenLibsUnt.h"
#include "progress/RecallCell.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace {

// Lays out one cell per catalogue kana, fills the cells from progress facts and walks the focus
// between them. The grid filters its cells' events: an arrow key, Home or End goes to moveFocus,
// which focuses another cell, and that cell's focus event comes back through the filter and makes
// it the tab stop. Everything rests on m_cells being in catalogue order, so that a kana's index
// finds its cell.
constexpr int CellGap = 2;

} // namespace

RecallGrid::RecallGrid(DrillScript script, QWidget *parent)
    : QWidget(parent)
    , m_script(script)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(CellGap);
    for (int kana = 0; kana < KanaCount; ++kana) {
        auto *cell = new RecallCell(script, kana, this);
        const KanaEntry &entry = KanaEntries[kana];
        grid->addWidget(cell, entry.row, entry.column);
        cell->installEventFilter(this);
        connect(cell, &RecallCell::shown, this, &RecallGrid::cellShown);
        m_cells.append(cell);
    }
    makeTabStop(m_cells.constFirst());
}

void RecallGrid::setProgress(const QList<KanaProgress> &facts, qint64 nowMs, const LearnerDays &calendar)
{
    QList<bool> given(KanaCount, false);
    for (const KanaProgress &f : facts) {
        // An index outside the catalogue would run past both lists. A kana listed twice is set
        // twice, so its last entry stands.
        if (f.kana < 0 || f.kana >= KanaCount)
            continue;
        given[f.kana] = true;
        m_cells[f.kana]->setProgress(f, MemoryModel::retrievability(f.memory, nowMs), nowMs, calendar);
    }
    for (int kana = 0; kana < KanaCount; ++kana) {
        // Cells without facts are set too, or they would keep what an earlier call gave them.
        if (!given[kana])
            m_cells[kana]->setProgress({kana, {}, 0, 0, 0, 0, 0, {}}, 0, nowMs, calendar);
    }
}

// Only the cell last focused takes Tab, so that Tab crosses a grid in one
// step instead of 46.
void RecallGrid::makeTabStop(RecallCell *stop)
{
    for (RecallCell *cell : std::as_const(m_cells))
        cell->setFocusPolicy(cell == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RecallGrid::eventFilter(QObject *watched, QEvent *event)
{
    auto *cell = qobject_cast<RecallCell *>(watched);
    // A click, Tab and the arrow keys all end here; the event still goes on to the cell.
    if (cell && event->type() == QEvent::FocusIn)
        makeTabStop(cell);
    if (cell && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            moveFocus(cell, key);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Left and right run through the kana in gojuon order across the rows; up
// and down keep the vowel column where the row above or below has it, and
// otherwise take the row's nearest kana.
void RecallGrid::moveFocus(RecallCell *from, int key)
{
    const int kana = from->kana();
    int to = kana;
    const KanaEntry &entry = KanaEntries[kana];
    switch (key) {
    case Qt::Key_Left:
        to = std::max(0, kana - 1);
        break;
    case Qt::Key_Right:
        to = std::min(KanaCount - 1, kana + 1);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = KanaCount - 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int row = entry.row + (key == Qt::Key_Up ? -1 : 1);
        if (row < 0 || row >= KanaRowCount)
            return;
        int best = -1;
        // first and last count from 1, so a row of 6 to 10 is walked as indices 5 to 9.
        for (int n = KanaRows[row].first - 1; n < KanaRows[row].last; ++n) {
            // The strict comparison keeps the earlier kana on a tie: from column 1, a row with
            // columns 0, 2 and 4 in that order gives column 0.
            if (best < 0 || std::abs(KanaEntries[n].column - entry.column) < std::abs(KanaEntries[best].column - entry.column))
                best = n;
        }
        to = best;
        break;
    }
    default:
        return;
    }
    m_cells[to]->setFocus(Qt::TabFocusReason);
}
