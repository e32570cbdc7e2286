// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Where the program finds the helpers it starts or loads on first need,
// the voice's process and the store's plugin: next to the executable, as in
// the build folder, then in its installed library folder (lib/torvelin
// beside bin/, as the root CMakeLists.txt installs them), so an
// installation under any prefix finds its own.
QStringList helperFolders();
