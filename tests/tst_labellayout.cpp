// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LabelLayout.h"
#include "ui/ShadowLabel.h"

#include <QLabel>
#include <QTest>

namespace {

// Right edges are inclusive: x 40 and width 20 give right() 59, the value a right-anchored label
// has to keep.
constexpr QRect Narrow{40, 10, 20, 13};
constexpr QRect Roomy{40, 10, 400, 40};

} // namespace

class TestLabelLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsItsAnchorAndFitsItsText_data();
    void keepsItsAnchorAndFitsItsText();
};

// Qt Test pairs this with the test of the same name without "_data" and runs that once per row.
void TestLabelLayout::keepsItsAnchorAndFitsItsText_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<Qt::Alignment>("anchor");
    QTest::addColumn<QRect>("laidOut");
    QTest::addColumn<QString>("text");

    const QString wide = QStringLiteral("A caption far wider than its room");
    // The flag is wrapped in Qt::Alignment because a row's value must have exactly its column's
    // type; a bare Qt::AlignLeft is a Qt::AlignmentFlag.
    QTest::newRow("caption kept left") << false << Qt::Alignment(Qt::AlignLeft) << Narrow << wide;
    QTest::newRow("caption kept right") << false << Qt::Alignment(Qt::AlignRight) << Narrow << wide;
    QTest::newRow("caption with room") << false << Qt::Alignment(Qt::AlignRight) << Roomy << QStringLiteral("Basic");
    QTest::newRow("opaque kept left") << true << Qt::Alignment(Qt::AlignLeft) << Narrow << wide;
    QTest::newRow("opaque centred") << true << Qt::Alignment(Qt::AlignHCenter) << Narrow << wide;
    QTest::newRow("opaque, two lines") << true << Qt::Alignment(Qt::AlignHCenter) << Narrow
                                       << QStringLiteral("https://torvelin.example.org\ntorvelin@example.org");
    QTest::newRow("opaque with room") << true << Qt::Alignment(Qt::AlignHCenter) << Roomy << QStringLiteral("OK");
}

// Whichever way a label grows, the edge its layout anchors stays where the
// window was laid out, so a wider font never pushes a caption over a frame.
void TestLabelLayout::keepsItsAnchorAndFitsItsText()
{
    QFETCH(bool, opaque);
    QFETCH(Qt::Alignment, anchor);
    QFETCH(QRect, laidOut);
    QFETCH(QString, text);

    // Parent of the label, so it also deletes it when the row ends.
    QWidget window;
    const LabelLayout layout{.name = "Caption", .geometry = laidOut, .shadow = !opaque, .anchor = anchor,
                             .opaque = opaque};
    QWidget *label = addLabel(&window, layout, text);
    QCOMPARE(label->parentWidget(), &window);
    QCOMPARE(label->objectName(), QStringLiteral("Caption"));
    QVERIFY(label->font().bold());

    if (opaque) {
        auto *plain = qobject_cast<QLabel *>(label);
        QVERIFY(plain);
        QVERIFY(plain->autoFillBackground());
        QCOMPARE(plain->alignment(), anchor | Qt::AlignTop);
    } else {
        auto *caption = qobject_cast<ShadowLabel *>(label);
        QVERIFY(caption);
        QVERIFY(caption->hasShadow());
    }

    const QRect geometry = label->geometry();
    // The measured size hint picks the branch, not the row's name, since fonts differ between
    // machines. A hint of exactly 20 by 13 still fits Narrow, and a label that fits must keep its
    // rectangle untouched.
    if (laidOut.contains(QRect(laidOut.topLeft(), label->sizeHint()))) {
        QCOMPARE(geometry, laidOut);
        return;
    }
    QCOMPARE(geometry.top(), laidOut.top());
    // Each dimension grows on its own and never shrinks: a hint of 100 by 10 in Narrow gives 100
    // by 13.
    QCOMPARE(geometry.size(), label->sizeHint().expandedTo(laidOut.size()));
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(geometry.width() >= label->fontMetrics().horizontalAdvance(line), qPrintable(line));
    // At width 100, a right-anchored label in Narrow runs from x -40 to 59. Centring may be one
    // pixel off, because center() rounds to whole pixels.
    if (anchor & Qt::AlignRight)
        QCOMPARE(geometry.right(), laidOut.right());
    else if (anchor & Qt::AlignHCenter)
        QVERIFY(qAbs(geometry.center().x() - laidOut.center().x()) <= 1);
    else
        QCOMPARE(geometry.left(), laidOut.left());
}

// Widgets and font metrics need a QApplication, which this main creates.
QTEST_MAIN(TestLabelLayout)
#include "tst_labellayout.moc"
