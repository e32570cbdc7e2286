// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// qt6ct's colour schemes, the palettes a desktop themed with qt6ct hands the
// program, for the tests of the looks.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QString>

// A scheme file read as qt6ct reads it: under [ColorScheme], a list of
// QPalette::NColorRoles colours for each of the active, inactive and
// disabled groups, in the order of QPalette::ColorRole.  A palette with no
// colours set when the file is missing or malformed.
inline QPalette qt6ctScheme(const QString &name)
{
    QFile file(QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const struct {
        QLatin1StringView key;
        QPalette::ColorGroup group;
    } groups[] = {{QLatin1StringView("active_colors="), QPalette::Active},
                  {QLatin1StringView("inactive_colors="), QPalette::Inactive},
                  {QLatin1StringView("disabled_colors="), QPalette::Disabled}};
    QPalette palette;
    int found = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        for (const auto &g : groups) {
            if (!line.startsWith(g.key))
                continue;
            const QStringList colours = line.mid(g.key.size()).split(QLatin1Char(','));
            if (colours.size() != QPalette::NColorRoles)
                return {};
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                palette.setColor(g.group, QPalette::ColorRole(role), QColor(colours[role].trimmed()));
            ++found;
        }
    }
    return found == 3 ? palette : QPalette();
}

// A qt6ct configuration of a test's own, in a folder that $XDG_CONFIG_HOME
// points at: the Fusion style and one of the schemes.
inline bool writeQt6ctConfig(const QString &configHome, const QString &scheme)
{
    const QString dir = configHome + QStringLiteral("/qt6ct");
    if (!QDir().mkpath(dir))
        return false;
    // Written beside and renamed over the old one: qt6ct watches its folder,
    // which sees a file come, not a file change.
    QFile file(dir + QStringLiteral("/qt6ct.conf.new"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(QStringLiteral("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/%1.conf\n"
                              "custom_palette=true\nstyle=Fusion\nstandard_dialogs=default\nicon_theme=\n")
                       .arg(scheme)
                       .toLatin1());
    file.close();
    QFile::remove(dir + QStringLiteral("/qt6ct.conf"));
    return QFile::rename(file.fileName(), dir + QStringLiteral("/qt6ct.conf"));
}
