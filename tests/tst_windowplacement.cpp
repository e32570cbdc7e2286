// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameMetrics_data();
    void frameMetrics();
};

void TestWindowPlacement::frameMetrics_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<FrameStyle>("style");
    QTest::addColumn<QSize>("client");

    QTest::newRow("fixed") << QSize(449, 317) << FrameStyle::Fixed << QSize(443, 292);
    QTest::newRow("sizeable") << QSize(375, 387) << FrameStyle::Sizeable << QSize(367, 360);
}

void TestWindowPlacement::frameMetrics()
{
    QFETCH(QSize, outer);
    QFETCH(FrameStyle, style);
    QFETCH(QSize, client);
    QCOMPARE(clientSizeForOuter(outer, style), client);
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
