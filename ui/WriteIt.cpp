// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WriteIt.h"

#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"
#include "ui/FormWPed.h"

#include <QCursor>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

namespace {

// A window's pictures that can be written, behind its one key.
class WriteItShortcut : public QShortcut
{
public:
    explicit WriteItShortcut(TFormWallPapered *window)
        : QShortcut(QKeySequence(::WriteItKey), window)
        , m_window(window)
    {
        // The class has no Q_OBJECT, so findChild in of() matches by QShortcut's type; this name
        // tells the key from the window's other shortcuts.
        setObjectName(QStringLiteral("WriteItKey"));
        connect(this, &QShortcut::activated, this, &WriteItShortcut::write);
    }

    // Keeps one key per window: a second shortcut on the same keys would make them ambiguous, and
    // activated would not fire.
    static WriteItShortcut *of(TFormWallPapered *window)
    {
        if (auto *key = window->findChild<WriteItShortcut *>(QStringLiteral("WriteItKey"), Qt::FindDirectChildrenOnly))
            return key;
        return new WriteItShortcut(window);
    }

    void add(QWidget *picture, KanaAt kanaAt)
    {
        // A window that rebuilds its pictures (the review) leaves the old
        // ones behind here.
        m_pictures.removeIf([](const Picture &p) { return !p.widget; });
        m_pictures.append({picture, std::move(kanaAt)});
    }

private:
    struct Picture
    {
        // Turns null when the picture is deleted, so that write() skips it and add() drops it.
        QPointer<QWidget> widget;
        KanaAt kanaAt;
    };

    // Goes through the pictures twice, in the order they were added, and asks for one kana at
    // most. The first pass wants a kana right under the pointer; when there is none, even over a
    // blank spot of a picture, the second takes the first visible picture with a kana at its
    // centre.
    void write()
    {
        for (const Picture &p : m_pictures) {
            const QPoint pointer = p.widget ? p.widget->mapFromGlobal(QCursor::pos()) : QPoint();
            if (p.widget && p.widget->isVisible() && p.widget->rect().contains(pointer)) {
                if (const QChar kana = p.kanaAt(pointer); !kana.isNull())
                    return Q_EMIT m_window->writeRequested(kana);
            }
        }
        for (const Picture &p : m_pictures) {
            if (p.widget && p.widget->isVisible()) {
                if (const QChar kana = p.kanaAt(p.widget->rect().center()); !kana.isNull())
                    return Q_EMIT m_window->writeRequested(kana);
            }
        }
    }

    TFormWallPapered *m_window;
    QList<Picture> m_pictures;
};

} // namespace

void addWriteIt(TFormWallPapered *window, QWidget *picture, KanaAt kanaAt)
{
    WriteItShortcut::of(window)->add(picture, kanaAt);
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(picture, &QWidget::customContextMenuRequested, picture, [window, picture, kanaAt](QPoint pos) {
        const QChar kana = kanaAt(pos);
        QMenu menu(picture);
        // The text after the tab shows as the item's shortcut; the action itself has none, so it
        // does not compete with the window's key.
        QAction *write = menu.addAction(
            QStringLiteral("%1\t%2")
                .arg(TFormWallPapered::tr("Write it"), QKeySequence(WriteItKey).toString(QKeySequence::NativeText)));
        write->setObjectName(QStringLiteral("WriteIt"));
        write->setEnabled(!kana.isNull());
        // The picture's own commands (a drill's "Listen and Answer") share
        // its one menu.
        if (!picture->actions().isEmpty()) {
            menu.addSeparator();
            menu.addActions(picture->actions());
        }
        // exec() returns null when the menu is dismissed, and another action when one of the
        // picture's own is chosen. A greyed item cannot be chosen, so kana is not null here.
        if (menu.exec(picture->mapToGlobal(pos)) == write)
            Q_EMIT window->writeRequested(kana);
    });
}

QChar catalogueKana(int i, bool katakana)
{
    if (i < 0 || i >= KanaCount)
        return {};
    return QChar(katakana ? KanaEntries[i].katakana : KanaEntries[i].hiragana);
}

// Compares the clip with each entry's in turn; the first match gives the index for catalogueKana.
QChar kanaOfClip(const QString &clip, bool katakana)
{
    if (clip.isEmpty())
        return {};
    for (int i = 0; i < KanaCount; ++i) {
        if (kanaClip(i) == clip)
            return catalogueKana(i, katakana);
    }
    return {};
}
