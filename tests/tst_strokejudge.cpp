// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke judge over the data itself: every stroke of the 92 kana, as
// written, as a hand writes it, backwards, out of order, half done and from
// another kana.
#include "kana/GenLibsUnt.h"
#include "rules/KanaStrokes.h"
#include "rules/StrokeJudge.h"
#include "rules/StrokeTrace.h"
#include "strokes/Resample.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>

using Verdict = StrokeJudge::Verdict;
using Points = QList<QPointF>;

namespace {

// A hand's drawing of a model stroke, as a mouse reports it: a point every
// Spacing units along the stroke, each off by
// up to Jitter units, the whole stroke off by up to Shift, and the kana
// slanted by Slant (x moves by Slant times the height above the square's
// centre), seeded per stroke.
constexpr double Jitter = 2;
constexpr double Shift = 4;
constexpr double Slant = 0.12;
constexpr double Spacing = 4;

Points handDrawn(const Points &model, quint32 seed)
{
    QRandomGenerator random(seed);
    const auto within = [&random](double size) { return (random.generateDouble() * 2 - 1) * size; };
    const QPointF shift(within(Shift), within(Shift));
    const double centre = KanaStrokes::ModelSize / 2;
    const auto hand = [&](QPointF p) {
        return QPointF(p.x() + Slant * (centre - p.y()) + within(Jitter), p.y() + within(Jitter)) + shift;
    };
    const int count = std::max(3, int(StrokeJudge::length(model) / Spacing) + 1);
    Points drawn;
    for (const QPointF &p : resampleEvenly(model, count))
        drawn.append(hand(p));
    return drawn;
}

QList<QChar> allKana()
{
    QList<QChar> kana;
    for (const KanaEntry &entry : KanaEntries)
        kana << QChar(entry.hiragana) << QChar(entry.katakana);
    return kana;
}

// A stroke of another kana that differs from model in what anyone would
// see: it starts or ends far from the model's ends, or runs another way.
Points differentStroke(QChar kana, const Points &model)
{
    const QList<QChar> all = allKana();
    const qsizetype from = all.indexOf(kana);
    for (qsizetype k = 1; k < all.size(); ++k) {
        const QChar other = all[(from + 17 * k) % all.size()];
        for (const KanaStrokes::Stroke &stroke : KanaStrokes::of(other)) {
            const Points &p = stroke.points;
            const double turn = std::abs(std::remainder(
                QLineF(p.first(), p.last()).angle() - QLineF(model.first(), model.last()).angle(), 360.0));
            if (QLineF(p.first(), model.first()).length() > 25 || QLineF(p.last(), model.last()).length() > 25
                || turn > 90)
                return p;
        }
    }
    return {};
}

// A zigzag over a model stroke: from its start out to one side, across to
// the other `swings` times, and back to its end, each turn `amplitude`
// units off the stroke; drawn as a mouse reports it.
Points zigzag(const Points &model, double amplitude, int swings)
{
    // A negative amplitude swings to the other side first.
    constexpr int Last = 60;
    const Points along = resampleEvenly(model, Last + 1);
    Points turns{along.first()};
    for (int k = 0; k < swings; ++k) {
        const int at = int((k + 0.5) / swings * Last);
        const QLineF tangent(along[std::max(at - 1, 0)], along[std::min(at + 1, Last)]);
        const QPointF normal = tangent.normalVector().unitVector().p2() - tangent.p1();
        turns.append(along[at] + normal * amplitude * (k % 2 == 0 ? 1 : -1));
    }
    turns.append(along.last());
    return resampleEvenly(turns, 30);
}

// A stroke drawn from its end to its start, each end off by 6 to 12 units
// in one of eight directions; only those whose start stays nearer the
// model's end and whose end nearer its start, which no one would call
// drawn the right way.
QList<Points> reversedWithEndsMoved(const Points &model)
{
    QList<QPointF> moves;
    for (double by : {6.0, 9.0, 12.0}) {
        for (int eighth = 0; eighth < 8; ++eighth)
            moves.append(QLineF::fromPolar(by, 45.0 * eighth).p2());
    }
    const auto distance = [](QPointF a, QPointF b) { return QLineF(a, b).length(); };
    const Points backwards(model.crbegin(), model.crend());
    QList<Points> drawings;
    for (const QPointF &first : moves) {
        for (const QPointF &last : moves) {
            Points drawn;
            for (qsizetype i = 0; i < backwards.size(); ++i) {
                const double t = double(i) / double(backwards.size() - 1);
                drawn.append(backwards[i] + first * (1 - t) + last * t);
            }
            if (distance(drawn.first(), model.last()) < distance(drawn.first(), model.first())
                && distance(drawn.last(), model.first()) < distance(drawn.last(), model.last()))
                drawings.append(drawn);
        }
    }
    return drawings;
}

// Shorter than this, a stroke is a dash or a dot: ウ's first, や's second,
// the dots of シ and ツ.
constexpr double ShortStroke = 25;

quint32 seedOf(QChar kana, int stroke)
{
    return kana.unicode() * 16u + quint32(stroke);
}

} // namespace

class TestStrokeJudge : public QObject
{
    Q_OBJECT

private:
    // One row a stroke of every kana: "あ 2" is あ's second stroke.
    static void strokeRows(bool withNextStroke = false)
    {
        QTest::addColumn<QChar>("kana");
        QTest::addColumn<int>("stroke");
        for (QChar kana : allKana()) {
            const int count = int(KanaStrokes::of(kana).size());
            for (int s = 0; s < count - (withNextStroke ? 1 : 0); ++s)
                QTest::addRow("%s %d", QString(kana).toUtf8().constData(), s + 1) << kana << s;
        }
    }

    static Verdict verdictOf(const Points &drawn, QChar kana, int stroke)
    {
        return StrokeJudge::judge(drawn, KanaStrokes::of(kana), stroke).verdict;
    }

private Q_SLOTS:
    void everyKanaHasItsStrokes()
    {
        const QList<QChar> all = allKana();
        QCOMPARE(all.size(), 92);
        int strokes = 0;
        for (QChar kana : all) {
            for (const KanaStrokes::Stroke &stroke : KanaStrokes::of(kana)) {
                QCOMPARE(stroke.points.size(), 64);
                QCOMPARE((stroke.curve.size() - 1) % 3, 0);
                // The points run along the curve from its start to its end.
                QCOMPARE(stroke.points.first(), stroke.curve.first());
                QVERIFY(QLineF(stroke.points.last(), stroke.curve.last()).length() < 0.01);
                for (const QPointF &p : stroke.points)
                    QVERIFY(p.x() >= 0 && p.x() <= 109 && p.y() >= 0 && p.y() <= 109);
                ++strokes;
            }
        }
        QCOMPARE(strokes, 212);
        // あ as KanjiVG writes it: three strokes, the first from (31.01, 33).
        const auto &a = KanaStrokes::of(u'あ');
        QCOMPARE(a.size(), 3);
        QVERIFY(QLineF(a[0].points.first(), QPointF(31.01, 33)).length() < 0.001);
        QVERIFY(KanaStrokes::of(u'x').isEmpty());
    }

    void modelIsRight_data() { strokeRows(); }
    void modelIsRight()
    {
        QFETCH(QChar, kana);
        QFETCH(int, stroke);
        QCOMPARE(verdictOf(KanaStrokes::of(kana)[stroke].points, kana, stroke), Verdict::Right);
    }

    void handDrawnIsRight_data() { strokeRows(); }
    void handDrawnIsRight()
    {
        QFETCH(QChar, kana);
        QFETCH(int, stroke);
        const Points drawn = handDrawn(KanaStrokes::of(kana)[stroke].points, seedOf(kana, stroke));
        QCOMPARE(verdictOf(drawn, kana, stroke), Verdict::Right);
    }

    void reversedIsBackwards_data() { strokeRows(); }
    void reversedIsBackwards()
    {
        QFETCH(QChar, kana);
        QFETCH(int, stroke);
        const Points &model = KanaStrokes::of(kana)[stroke].points;
        QCOMPARE(verdictOf(Points(model.crbegin(), model.crend()), kana, stroke), Verdict::Backwards);
    }

    // The dashes and dots drawn backwards, their ends a little off: short,
    // they start and end within the tolerances of either end, and only
    // their direction tells them.
    void reversedShortStrokesAreRefused_data()
    {
        QTest::addColumn<QChar>("kana");
        QTest::addColumn<int>("stroke");
        QTest::newRow("う 1") << QChar(u'う') << 0;
        QTest::newRow("や 2") << QChar(u'や') << 1;
        QTest::newRow("シ 1") << QChar(u'シ') << 0;
        QTest::newRow("シ 2") << QChar(u'シ') << 1;
        QTest::newRow("ツ 1") << QChar(u'ツ') << 0;
        QTest::newRow("ツ 2") << QChar(u'ツ') << 1;
        QTest::newRow("ウ 1") << QChar(u'ウ') << 0;
        QTest::newRow("ネ 1") << QChar(u'ネ') << 0;
    }
    void reversedShortStrokesAreRefused()
    {
        QFETCH(QChar, kana);
        QFETCH(int, stroke);
        const QList<Points> drawings = reversedWithEndsMoved(KanaStrokes::of(kana)[stroke].points);
        QVERIFY(drawings.size() > 100);
        int right = 0;
        for (const Points &drawn : drawings)
            right += verdictOf(drawn, kana, stroke) == Verdict::Right;
        QCOMPARE(right, 0);
    }

    void zigzagIsRefused_data()
    {
        QTest::addColumn<double>("amplitude");
        for (double amplitude : {10.0, 12.0, 15.0}) {
            QTest::addRow("%g units, to the right first", amplitude) << amplitude;
            QTest::addRow("%g units, to the left first", amplitude) << -amplitude;
        }
    }
    // Three swings from side to side over い's first stroke, all the way
    // from its start to its end.
    void zigzagIsRefused()
    {
        QFETCH(double, amplitude);
        QVERIFY(verdictOf(zigzag(KanaStrokes::of(u'い')[0].points, amplitude, 3), u'い', 0) != Verdict::Right);
    }

    void nextStrokeFirstIsOutOfOrder_data() { strokeRows(true); }
    void nextStrokeFirstIsOutOfOrder()
    {
        QFETCH(QChar, kana);
        QFETCH(int, stroke);
        const auto judgement = StrokeJudge::judge(
            handDrawn(KanaStrokes::of(kana)[stroke + 1].points, seedOf(kana, stroke)), KanaStrokes::of(kana), stroke);
        QCOMPARE(judgement.verdict, Verdict::OutOfOrder);
        QCOMPARE(judgement.matchedStroke, stroke + 1);
    }

    void otherKanasStrokeIsWrong_data() { strokeRows(); }
    void otherKanasStrokeIsWrong()
    {
        QFETCH(QChar, kana);
        QFETCH(int, stroke);
        const Points other = differentStroke(kana, KanaStrokes::of(kana)[stroke].points);
        QVERIFY(!other.isEmpty());
        QVERIFY(verdictOf(other, kana, stroke) != Verdict::Right);
    }

    void halfIsTooShort_data() { strokeRows(); }
    void halfIsTooShort()
    {
        QFETCH(QChar, kana);
        QFETCH(int, stroke);
        const Points &model = KanaStrokes::of(kana)[stroke].points;
        QCOMPARE(verdictOf(model.first(model.size() / 2), kana, stroke), Verdict::TooShort);
    }

    void tapIsTooShort()
    {
        QCOMPARE(verdictOf({QPointF(31, 33)}, u'あ', 0), Verdict::TooShort);
        QCOMPARE(verdictOf({QPointF(31, 33), QPointF(32, 33)}, u'あ', 0), Verdict::TooShort);
    }

    void startElsewhereIsWrongStart()
    {
        // あ's first stroke drawn 30 units lower: right shape, wrong place.
        Points moved;
        for (const QPointF &p : KanaStrokes::of(u'あ')[0].points)
            moved << p + QPointF(0, 30);
        QCOMPARE(verdictOf(moved, u'あ', 0), Verdict::WrongStart);
    }

    // あ written with one miss on its second stroke and three on its third,
    // which then calls for the hint.
    void traceCountsMissesAndFirstTimeRights()
    {
        StrokeTrace trace(u'あ');
        const auto &strokes = trace.strokes();
        const auto backwards = [](const Points &p) { return Points(p.crbegin(), p.crend()); };
        QCOMPARE(trace.draw(strokes[0].points).verdict, Verdict::Right);
        QCOMPARE(trace.draw(strokes[2].points).verdict, Verdict::OutOfOrder);
        QCOMPARE(trace.missesOnNext(), 1);
        QCOMPARE(trace.draw(strokes[1].points).verdict, Verdict::Right);
        QCOMPARE(trace.missesOnNext(), 0);
        for (int miss = 1; miss <= 3; ++miss) {
            QVERIFY(!trace.hintDue());
            QCOMPARE(trace.draw(backwards(strokes[2].points)).verdict, Verdict::Backwards);
        }
        QVERIFY(trace.hintDue());
        QCOMPARE(trace.next(), 2);
        QCOMPARE(trace.draw(strokes[2].points).verdict, Verdict::Right);
        QVERIFY(trace.isDone());
        QCOMPARE(trace.rightFirstTime(), 1);
        // A finished kana takes nothing more until it starts again.
        QCOMPARE(trace.draw(strokes[0].points).verdict, Verdict::Right);
        QCOMPARE(trace.rightFirstTime(), 1);
        trace.restart();
        QCOMPARE(trace.next(), 0);
        QCOMPARE(trace.rightFirstTime(), 0);
    }

    // The rates over many hands: false rejects are hand-drawn strokes refused,
    // false accepts are refused kinds of drawing judged right.
    void rates()
    {
        constexpr int Hands = 10;
        int drawn = 0, rejected = 0, wrong = 0, accepted = 0;
        const QList<QChar> all = allKana();
        for (QChar kana : all) {
            const auto &strokes = KanaStrokes::of(kana);
            for (int s = 0; s < strokes.size(); ++s) {
                const Points &model = strokes[s].points;
                for (int h = 0; h < Hands; ++h) {
                    ++drawn;
                    rejected += verdictOf(handDrawn(model, seedOf(kana, s) * 31 + h), kana, s) != Verdict::Right;
                }
                QList<Points> refused{Points(model.crbegin(), model.crend()), model.first(model.size() / 2)};
                if (s + 1 < strokes.size())
                    refused << handDrawn(strokes[s + 1].points, seedOf(kana, s));
                if (StrokeJudge::length(model) < ShortStroke)
                    refused << reversedWithEndsMoved(model);
                if (kana == u'い' && s == 0)
                    refused << zigzag(model, 10, 3) << zigzag(model, -10, 3) << zigzag(model, 12, 3);
                // Every stroke of every other kana that is plainly different.
                for (QChar other : all) {
                    if (other == kana)
                        continue;
                    for (const KanaStrokes::Stroke &o : KanaStrokes::of(other)) {
                        if (StrokeJudge::meanDistance(o.points, model) > 15)
                            refused << o.points;
                    }
                }
                for (const Points &r : refused) {
                    ++wrong;
                    accepted += verdictOf(r, kana, s) == Verdict::Right;
                }
            }
        }
        qInfo("false rejects: %d of %d hand-drawn strokes (%.2f %%); false accepts: %d of %d refused drawings (%.3f %%)",
              rejected, drawn, 100.0 * rejected / drawn, accepted, wrong, 100.0 * accepted / wrong);
        QVERIFY(rejected * 100 <= drawn); // under 1 %
        QVERIFY(accepted * 100 <= wrong);
    }
};

QTEST_GUILESS_MAIN(TestStrokeJudge)
#include "tst_strokejudge.moc"
