// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of the program, made the way its command makes it, for the
// tests that go through all of them: the accessibility and the 200 % tests.

#include "UnkeptProgress.h"
#include "app/AboutUnt.h"
#include "app/MainUnit.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "tables/TabShowUnt.h"
#include "writing/WritingFrm.h"

#include <QMetaType>
#include <QPointer>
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
};
Q_DECLARE_METATYPE(Window)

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
