// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Look.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <optional>

// The frames the window layouts were drawn for: a classic 96-dpi desktop puts
// a 3-pixel fixed or 4-pixel sizing border around the client area and a
// 19-pixel caption bar above it.  Layouts that give a window's outer size turn
// it into a client size with this, so the controls keep their room whatever
// frame the running desktop draws.
enum class FrameStyle { Fixed, Sizeable };
QSize clientSizeForOuter(QSize outer, FrameStyle style);

// The widths of the frame the window system draws around a window, none
// until it has drawn one.
QMargins frameMargins(const QWidget *window);

// Centres a top-level window's outer frame on its screen: left = (screen
// width - frame width) div 2, top likewise, neither below 0.  Done by hand
// because Qt's own centring is off by the frame it guesses, with a window
// manager and without one.
void centreOnScreen(QWidget *window);

// Every window but the About box is a TFormWallPapered: it owns one bitmap,
// WallPaper, and tiles it over its whole client area from the top-left corner
// before its child controls are drawn.  Transparent controls on top let the
// wallpaper show through.
//
// The windows are dialogs so that a command can show them modally with exec();
// a window that is not given a parent (the main window) is an ordinary
// top-level window.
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

    // Places the window so that its outer frame's top-left corner is at pos.
    void placeAt(QPoint pos);

    // Gives a window the client size its controls were laid out for, and
    // makes that its least size, so that shrinking it never cuts a control;
    // it may still grow and be maximised, and restoring brings this size
    // back.  Also the windows with a single fixed border take it: their
    // border can be dragged larger too, since Qt has no flag against it and
    // openbox offers no maximise to a window whose Motif hints forbid
    // resizing.
    void setLaidOutSize(QSize clientSize);

    // Wears the wallpaper of the look the desktop's palette calls for, now
    // and whenever that palette changes (see ui/Look.h).
    void setWallPaperFromLook();

    // A widget drawn on the wallpaper: it takes the look's caption colours,
    // now and whenever the desktop's palette changes.
    void addCaption(QWidget *caption);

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
    QList<QPointer<QWidget>> m_captions;
};
