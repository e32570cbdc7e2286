// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FormWPed.h"

// Placeholder until the window is built.
class TClassicModeFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TClassicModeFrm(QWidget *parent = nullptr);
};
