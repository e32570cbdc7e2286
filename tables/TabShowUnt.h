// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FormWPed.h"

#include <QStringView>

// Placeholder until the table viewer is built.
class TTabShow : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TTabShow(QWidget *parent = nullptr);

    // A new table window owned by owner, showing the named table picture and
    // sized to it, ready to be shown modally; nullptr if the picture cannot
    // be had.
    static TTabShow *forPicture(QWidget *owner, QStringView bitmapName);
};
