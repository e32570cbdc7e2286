// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>

// Lists the two folders in search order; the paths are only composed, not checked for existence.
QStringList helperFolders()
{
    const QDir executable(QCoreApplication::applicationDirPath());
    return {executable.path(), QDir::cleanPath(executable.filePath(QStringLiteral(TORVELIN_HELPER_FOLDER)))};
}
