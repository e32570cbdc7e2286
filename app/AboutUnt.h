// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class ImageControl;

// The About box: the product's name, logo and version.  Each About command
// shows a fresh box, centred on the screen; closing it destroys it.  Enter
// presses OK; Escape does nothing, as the box has no Cancel.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The logo's text in colours that read on the desktop's window colour.
    void showLogo();

    ImageControl *m_logo = nullptr;
};
