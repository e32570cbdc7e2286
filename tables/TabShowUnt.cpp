// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TabShowUnt.h"

#include "pictures/TableCells.h"
#include "ui/SpeakingPicture.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"
#include "ui/WriteIt.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <memory>

namespace {

// The size the window has until a picture sizes it.
constexpr QSize LaidOutSize{245, 152};

struct TableSpec
{
    QStringView bitmapName;
    const char *title;
};

constexpr TableSpec Tables[] = {
    {u"HiraTab", QT_TRANSLATE_NOOP("TTabShow", "Hiragana")},
    {u"KataTab", QT_TRANSLATE_NOOP("TTabShow", "Katakana")},
    {u"Dakuon", QT_TRANSLATE_NOOP("TTabShow", "Dakuon")},
};

// What a table is called in a message or by a screen reader: "Hiragana" for
// "HiraTab", and so on; an unknown name stands for itself.
QString tableTitle(QStringView bitmapName)
{
    for (const TableSpec &table : Tables) {
        if (bitmapName.compare(table.bitmapName, Qt::CaseInsensitive) == 0)
            return TTabShow::tr(table.title);
    }
    return bitmapName.toString();
}

} // namespace

TTabShow::TTabShow(QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("TabShow"));
    // A name of the program's own, the same in every language.
    setWindowTitle(QStringLiteral("Visualizzazione Tabelle"));
    setFont(UiFont::font());
    resize(LaidOutSize);
    // No wallpaper of its own: the table picture arrives through forPicture.
}

TTabShow *TTabShow::forPicture(QWidget *owner, QStringView bitmapName, const PictureLoader &loadPicture,
                               Voice &voice)
{
    const QString title = tableTitle(bitmapName);
    // Held here until the picture has sized it: any way out before that
    // destroys the window instead of leaving a hidden one with the owner.
    auto window = std::make_unique<TTabShow>(owner);
    window->setAccessibleName(tr("%1 table").arg(title));

    bool sized = false;
    {
        // The loaded picture lives only in this block, whatever happens in
        // it; the window keeps its own copy.
        const std::optional<QImage> picture = loadPicture(bitmapName);
        if (picture && !picture->isNull()) {
            // The client area takes the picture's size, so the table shows
            // whole with no margin whatever frame the desktop draws.
            const QSize size = picture->deviceIndependentSize().toSize();
            setLaidOutSize(window.get(), size);
            if (window->size() == size) {
                window->setWallPaper(*picture);
                sized = true;
            }
        }
    }
    if (!sized) {
        window.reset();
        QMessageBox::critical(owner, QGuiApplication::applicationDisplayName(),
                              tr("The %1 table could not be loaded.").arg(title));
        return nullptr;
    }
    window->speakCells(TableCells::of(bitmapName), voice);
    // The gojuon tables' kana can be written; the voiced ones have no
    // strokes of their own here.
    if (bitmapName.compare(u"Dakuon", Qt::CaseInsensitive) != 0)
        window->writeCells(TableCells::of(bitmapName), bitmapName.compare(u"KataTab", Qt::CaseInsensitive) == 0);
    centreOnScreen(window.get());
    return window.release();
}

void TTabShow::speakCells(const QList<TableCell> &cells, Voice &voice)
{
    // Maximised, the window repeats its picture, and each repetition speaks
    // as the first does.
    const QSize tile = WallPaper().deviceIndependentSize().toSize();
    if (cells.isEmpty() || tile.isEmpty())
        return;
    new SpeakingPicture(
            this, voice,
            [cells, tile](QPoint pos) {
                return TableCells::clipAt(cells, QPoint(pos.x() % tile.width(), pos.y() % tile.height()));
            },
            tr("Click a kana to hear it"));
}

void TTabShow::writeCells(const QList<TableCell> &cells, bool katakana)
{
    const QSize tile = WallPaper().deviceIndependentSize().toSize();
    if (cells.isEmpty() || tile.isEmpty())
        return;
    addWriteIt(this, this, [cells, tile, katakana](QPoint pos) {
        return kanaOfClip(TableCells::clipAt(cells, QPoint(pos.x() % tile.width(), pos.y() % tile.height())),
                          katakana);
    });
}
