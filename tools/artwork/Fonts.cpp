// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QTransform>

#include <cstdio>

namespace {

// Registers the font files with Qt, hands out fonts of a fixed pixel size, and turns text into
// outlines that can be scaled and centred. load() has to run first, once the Qt GUI application
// object exists, because the family names it stores are what callers pass to font() and outline().
QString addFont(const char *path, const char *package, bool &ok)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        std::fprintf(stderr, "torvelin-artwork: cannot load %s; install the Debian package %s\n",
                     path, package);
        // Only ever cleared, so load() carries on and reports each face that fails in one run.
        ok = false;
        return {};
    }
    return families.first();
}

} // namespace

bool Fonts::load()
{
    bool ok = true;
    mincho = addFont("/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf",
                     "fonts-ipaexfont-mincho", ok);
    rounded = addFont("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
                      "fonts-motoya-l-maruberi", ok);
    sans = addFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core", ok);
    // The returned name is dropped: bold shares the regular face's family, and font() selects it
    // by weight.
    addFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core", ok);
    serif = addFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "fonts-dejavu-core", ok);
    return ok;
}

QFont Fonts::font(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Unhinted outlines keep a glyph's shape the same at 1x and 2x.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath Fonts::outline(const QString &family, const QString &text, bool bold)
{
    QPainterPath path;
    path.addText(0, 0, font(family, 1000, bold), text);
    return path;
}

QPainterPath centredOn(const QPainterPath &path, QPointF centre, qreal factor)
{
    const QPointF middle = path.boundingRect().center();
    // The last call applies first: the box's middle moves to the origin, is scaled there, then
    // lands on centre. With middle (500, -400), factor 0.024 and centre (30, 20), the point (600,
    // -400) maps to (32.4, 20).
    return QTransform::fromTranslate(centre.x(), centre.y())
        .scale(factor, factor)
        .translate(-middle.x(), -middle.y())
        .map(path);
}
