// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>

// What the program tells the system about itself at start-up, on every
// platform: its name and version through Qt's application object, and the
// desktop entry that the desktop matches its windows with.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nameAndVersion();
    void windowIcon();
    void desktopEntryMatchesTheProgram();
};

void TestStartup::initTestCase()
{
    setUpApplication();
}

void TestStartup::nameAndVersion()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Torvelin"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.3"));
}

void TestStartup::windowIcon()
{
    // Every window inherits it: the taskbar and the window list show it.
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(32, 32));
}

void TestStartup::desktopEntryMatchesTheProgram()
{
    // The desktop finds the entry by the name the program gives, so a renamed
    // entry would leave the windows without the menu's name and icon.
    const QString name = QGuiApplication::desktopFileName();
    QFile entry(QStringLiteral(TORVELIN_DESKTOP_DIR "/%1.desktop").arg(name));
    QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text),
             qPrintable(QStringLiteral("no desktop entry named after '%1'").arg(name)));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Name=") + QCoreApplication::applicationName()));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
