// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TitleRoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace {

// A decoration's icon, minimise, maximise and close buttons, their gaps and
// its two margins, with room to spare.
constexpr int DecorationWidth = 160;

} // namespace

void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // The decoration writes the title in bold.
    QFont bold = box.font();
    bold.setBold(true);
    const int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + DecorationWidth;
    // QMessageBox fixes its size from its layout's minimum on every show, so
    // the width goes in as an empty item spanning the layout.
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
