// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// A Windows icon file holding one 256-colour image with a 1-bit mask, the
// classic form a Windows executable's icon takes.  Qt's own ico writer only
// writes 32-bit images, so the format is written here.  Pixels under half
// opacity become transparent; the rest keep their colour.
QByteArray icoFile(const QImage &picture);
