// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of the program, made the way its command makes it, for the
// tests that go through all of them: the accessibility and the 200 % tests.
// They link the made-up learner's history (torvelin_samplehistory), which
// the Progress window shows.

#include "SampleHistory.h"
#include "UnkeptProgress.h"
#include "app/AboutUnt.h"
#include "app/MainUnit.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "progress/ProgressFrm.h"
#include "sqlstore/SqlProgressStore.h"
#include "store/ProgressKeeper.h"
#include "tables/TabShowUnt.h"
#include "writing/WritingFrm.h"

#include <QApplication>
#include <QDateTime>
#include <QMetaType>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

enum class Window {
    Main,
    About,
    HiraganaDrill,
    KatakanaDrill,
    ClassicMode,
    Search,
    HiraganaTable,
    KatakanaTable,
    DakuonTable,
    Writing,
    // Over three weeks of a made-up learner's answers, and with nothing kept.
    Progress,
    ProgressNotKept,
};
Q_DECLARE_METATYPE(Window)

// The progress of a made-up learner, three weeks of answers kept in a folder
// of the test's own and looked at on a fixed evening: the Progress window's
// grids and chart in colour, the same in every window and every run.  One
// for the whole test, gone with the application.
class SampleProgress : public QObject
{
public:
    static ProgressKeeper &keeper()
    {
        static QPointer<SampleProgress> sample;
        if (!sample)
            sample = new SampleProgress(qApp);
        return sample->m_keeper;
    }

private:
    static constexpr qint64 evening() { return 1796148000000; } // 1 December 2026, 18:00 UTC

    explicit SampleProgress(QObject *application)
        : QObject(application)
        , m_keeper([this] { return &m_store; }, m_folder.filePath(QStringLiteral("progress.sqlite")),
                   [] { return evening(); })
    {
        if (!SampleHistory::keep({evening(), 21, 1500, 46}, m_keeper.file()))
            qFatal("cannot keep the sample progress in %s", qPrintable(m_keeper.file()));
        m_keeper.openIfKept();
    }

    QTemporaryDir m_folder;
    SqlProgressStore m_store;
    ProgressKeeper m_keeper;
};

// Every window that speaks says the kana with voice.
inline QWidget *createWindow(Window window, Voice &voice = Voice::program())
{
    switch (window) {
    case Window::Main:
        return new TSimpleForm({.voice = &voice});
    case Window::About:
        return new TAboutBox;
    case Window::HiraganaDrill:
        return new TSimpleHiraModeFrm(voice, unkeptProgress());
    case Window::KatakanaDrill:
        return new TSimpleKataModeFrm(voice, unkeptProgress());
    case Window::ClassicMode:
        return new TClassicModeFrm(Clock::steady(), voice);
    case Window::Search:
        return new TSearchModeFrm(voice);
    case Window::HiraganaTable:
        return TTabShow::forPicture(nullptr, u"HiraTab", loadNamedBitmap, voice);
    case Window::KatakanaTable:
        return TTabShow::forPicture(nullptr, u"KataTab", loadNamedBitmap, voice);
    case Window::DakuonTable:
        return TTabShow::forPicture(nullptr, u"Dakuon", loadNamedBitmap, voice);
    case Window::Writing:
        return new TWritingFrm(u'あ', voice);
    case Window::Progress:
        return new TProgressFrm(SampleProgress::keeper());
    case Window::ProgressNotKept:
        return new TProgressFrm(unkeptProgress());
    }
    return nullptr;
}

// A window shown as the program shows it; gone with the test, whether or not
// it closed (and so freed) itself first.
class OpenedWindow
{
public:
    explicit OpenedWindow(Window window, Voice &voice = Voice::program())
        : m_widget(createWindow(window, voice))
    {
        m_widget->show();
        m_exposed = QTest::qWaitForWindowExposed(m_widget);
    }
    ~OpenedWindow() { delete m_widget.data(); }
    OpenedWindow(const OpenedWindow &) = delete;
    OpenedWindow &operator=(const OpenedWindow &) = delete;

    QWidget *widget() const { return m_widget; }
    bool exposed() const { return m_exposed; }

    template<class T>
    T *get(const char *name) const
    {
        return m_widget->findChild<T *>(QLatin1StringView(name));
    }

private:
    QPointer<QWidget> m_widget;
    bool m_exposed = false;
};
