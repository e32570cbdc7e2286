// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FormWPed.h"

// Placeholder until the window is built.
class TSimpleKataModeFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TSimpleKataModeFrm(QWidget *parent = nullptr);
};
