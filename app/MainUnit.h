// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Clock.h"
#include "store/ProgressKeeper.h"
#include "store/ProgressStore.h"
#include "tables/TabShowUnt.h"
#include "ui/FormWPed.h"

#include <QList>

class FlatButton;
class QAction;
class QMenu;

// The main window: seven picture buttons under "Learn Mode" and "Read Mode"
// that open the study windows, pop up the reference tables, show the About
// box or end the program.  It lives for the whole run; closing it ends the
// program.
//
// Every command creates a fresh window owned by this one and shows it
// modally, so at most one other window takes input at a time.  Each window
// frees itself when it is closed.
//
// The keyboard reaches the buttons too: Tab, Shift+Tab and the arrow keys
// move a focus mark over them in reading order, Space or Return presses the
// marked one.  A click moves no focus.
class TSimpleForm : public TFormWallPapered
{
    Q_OBJECT

public:
    // What the windows the shell opens take from the world: the program's
    // own unless a test puts a fake in.
    struct World
    {
        // Classic Mode runs its cards on it; tests pass a ManualClock.
        const Clock *clock = &Clock::steady();
        // Where the table windows get their pictures.
        TTabShow::PictureLoader pictures = loadNamedBitmap;
        // What says the kana in every window.
        Voice *voice = &Voice::program();
        // The learner's progress, which the drills keep and the Progress
        // window shows; tests give a keeper over a folder of their own.
        ProgressKeeper *progress = &ProgressKeeper::instance();
    };

    explicit TSimpleForm(QWidget *parent = nullptr);
    explicit TSimpleForm(World world, QWidget *parent = nullptr);

    // The commands, in the order of the action list.
    QAction *Simphira() const { return m_simphira; }
    QAction *Simpkata() const { return m_simpkata; }
    QAction *Advmode() const { return m_advmode; }
    QAction *About() const { return m_about; }
    QAction *Exit() const { return m_exit; }
    QAction *Tables() const { return m_tables; }
    QAction *Searchmode() const { return m_searchmode; }

    // The Tables menu, made on first use.
    QMenu *PopTavole();

    // Where the Tables menu opens: its top-left corner at the lower-left
    // corner of the Tables button, on screen.
    QPoint tablesMenuPosition() const;

Q_SIGNALS:
    // A command created a window and is about to show it modally.  Tests and
    // the monkey use it to reach the window.
    void windowLaunched(QWidget *window);

public Q_SLOTS:
    void SimphiraExecute();
    void SimpkataExecute();
    void AdvmodeExecute();
    void SearchmodeExecute();
    void AboutExecute();
    void TablesExecute();
    void ExitExecute();
    void Hiragana1Click();
    void Katakana1Click();
    void Andakuon1Click();
    // Below the tables' separator: the Writing window on the script's
    // first kana.
    void WriteHiraganaClick();
    void WriteKatakanaClick();
    // Also below the separator, and on its own key: the Progress window.
    void ProgressClick();

    // A drill of exactly these kana (catalogue indices, 0 to 45) in a
    // script, over the window in front; `what` names them in its title
    // ("the kana missed in the run").  The run's review asks for it through
    // its drill, and so may any window that knows which kana to drill.
    // Kana due by ear are drilled in the hiragana drill.
    void openDrillOf(DrillScript script, const QList<int> &kana, const QString &what);

    // The program's own window, not a dialog.
    QAccessible::Role accessibleRole() const override { return QAccessible::Window; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAction *addCommand(const char *name, const QString &caption, void (TSimpleForm::*handler)());
    void buildLayout();
    QMenu *buildTablesMenu();
    void launch(QDialog *window);
    // True when the command being run was given by a key on its button (or
    // on the Tables menu that button opened), not by the mouse.
    bool commandCameFromKey() const;
    void openTable(QStringView bitmapName);
    // The Writing window on a kana, from a command or from a window that
    // asks for it.
    void openWriting(QChar kana);
    // The Progress window, over the window that asked for it.
    void openProgress(QWidget *over);

    const World m_world;
    QAction *m_simphira = nullptr;
    QAction *m_simpkata = nullptr;
    QAction *m_advmode = nullptr;
    QAction *m_about = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_tables = nullptr;
    QAction *m_searchmode = nullptr;
    FlatButton *m_tablesButton = nullptr;
    QAction *m_progress = nullptr;
    QMenu *m_popTavole = nullptr;
};
