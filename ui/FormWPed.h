// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Look.h"

#include <QAccessible>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

#include <optional>

// Every window but the About box is a TFormWallPapered: it owns one bitmap,
// WallPaper, and tiles it over its whole client area from the top-left corner
// before its child controls are drawn.  Transparent controls on top let the
// wallpaper show through.
//
// Each has the key that turns "say each kana" on and off (ui/SayEachKanaKey.h),
// and Escape closes none of them (ui/NoEscape.h).
//
// The windows are dialogs so that a command can show them modally with exec();
// a window that is not given a parent (the main window) is an ordinary
// top-level window.  To the window manager every one of them is a normal
// window, which may be minimised and maximised like any other
// (ui/WindowType.h).  Where a window opens and how large is no matter of its
// wallpaper: see ui/WindowPlacement.h.
class TFormWallPapered : public QDialog
{
    Q_OBJECT

public:
    explicit TFormWallPapered(QWidget *parent = nullptr);
    ~TFormWallPapered() override;

    // The owned bitmap itself: a caller may load a picture straight into it.
    // Nothing repaints then; the next paint shows the new picture.
    QImage &WallPaper();
    const QImage &WallPaper() const;

    // Copies the picture into the owned bitmap and repaints at once when the
    // window is showing.  The caller keeps its own image.
    void setWallPaper(const QImage &picture);

    // Top-left corners of the tiles a client area of clientSize gets from a
    // tile of tileSize: one more column and one more row than fit whole, the
    // last ones cut by the clip.  Empty when the tile is empty.
    static QList<QPoint> tileOrigins(QSize clientSize, QSize tileSize);

    // Wears the wallpaper of the look the desktop's palette calls for, now
    // and whenever that palette changes (see ui/Look.h).
    void setWallPaperFromLook();

    // A widget drawn on the wallpaper: it takes the look's caption colours,
    // now and whenever the desktop's palette changes.
    void addCaption(QWidget *caption);

    // What a screen reader is told the window is: a dialog over the main
    // window, unless a window says otherwise.
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Dialog; }

Q_SIGNALS:
    // The learner asked to write a kana of the catalogue ("Write it",
    // ui/WriteIt.h): the shell opens the Writing window on it.
    void writeRequested(QChar kana);

protected:
    // Called after the wallpaper and the captions have taken a new look, for
    // what a window colours by itself.
    virtual void lookChanged() {}

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyLook();

    QImage m_wallPaper;
    // The look whose wallpaper the window wears, while it follows the look.
    std::optional<Look::Kind> m_wallPaperLook;
};
