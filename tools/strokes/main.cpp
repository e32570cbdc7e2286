// SPDX-License-Identifier: GPL-3.0-or-later
// torvelin-strokes OUTPUT SVG...
//
// Writes the C++ source of the program's stroke data (strokes/StrokeData.h)
// from KanjiVG's files: each stroke's path as cubic Béziers and as
// StrokeData::PointCount points evenly spaced along it.  The build runs it
// (strokes/CMakeLists.txt), so nothing made from the files is committed.
#include "strokes/Resample.h"
#include "strokes/StrokeData.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Stroke
{
    QList<QPointF> curve; // start, then controls and end of each segment
    QList<QPointF> points;
};

// Line segments a cubic is cut into before the stroke is resampled: far
// finer than the points taken from it.
constexpr int CubicSteps = 32;

QPointF cubicAt(const QPointF *c, double t)
{
    const double u = 1 - t;
    return u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
}

// The strokes' paths use moves and cubics (absolute, relative and smooth) and
// lines; anything else is an error, not a stroke quietly drawn wrong.
bool parsePath(const QString &d, QList<QPointF> &curve, QString &error)
{
    static const QRegularExpression token(QStringLiteral(
        R"(([MmCcSsLl])|([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)|([\s,]+)|(.))"));
    QChar command;
    QList<double> numbers;
    QPointF current;
    const auto flush = [&]() -> bool {
        const bool relative = command.isLower();
        const QChar c = command.toUpper();
        const int arity = c == u'M' || c == u'L' ? 2 : c == u'S' ? 4 : 6;
        if (numbers.size() % arity != 0)
            return false;
        for (qsizetype i = 0; i < numbers.size(); i += arity) {
            QList<QPointF> p;
            for (int k = 0; k < arity; k += 2)
                p.append(QPointF(numbers[i + k], numbers[i + k + 1]) + (relative ? current : QPointF()));
            if (c == u'M') {
                if (!curve.isEmpty())
                    return false; // one stroke, one line
                curve.append(p[0]);
            } else if (curve.isEmpty()) {
                return false;
            } else if (c == u'L') {
                curve << current + (p[0] - current) / 3 << current + (p[0] - current) * 2 / 3 << p[0];
            } else if (c == u'S') {
                const QPointF reflected = curve.size() > 1 ? 2 * current - curve[curve.size() - 2] : current;
                curve << reflected << p[0] << p[1];
            } else {
                curve << p[0] << p[1] << p[2];
            }
            current = curve.last();
        }
        numbers.clear();
        return true;
    };
    auto it = token.globalMatch(d);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.hasCaptured(1)) {
            if (!command.isNull() && !flush())
                return error = QStringLiteral("bad %1 in \"%2\"").arg(command, d), false;
            command = m.captured(1).at(0);
        } else if (m.hasCaptured(2)) {
            numbers.append(m.captured(2).toDouble());
        } else if (m.hasCaptured(4)) {
            return error = QStringLiteral("unexpected \"%1\" in \"%2\"").arg(m.captured(4), d), false;
        }
    }
    if (command.isNull() || !flush() || curve.size() < 4)
        return error = QStringLiteral("bad path \"%1\"").arg(d), false;
    return true;
}

QList<QPointF> flatten(const QList<QPointF> &curve)
{
    QList<QPointF> line{curve.first()};
    for (qsizetype s = 0; s + 3 < curve.size(); s += 3) {
        for (int k = 1; k <= CubicSteps; ++k)
            line.append(cubicAt(curve.constData() + s, double(k) / CubicSteps));
    }
    return line;
}

// The strokes of one file by their number, which the ids carry
// ("kvg:03042-s2"): the order of writing, whatever the order in the file.
bool readKana(const QString &file, QList<Stroke> &strokes, QString &error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return error = in.errorString(), false;
    static const QRegularExpression strokeId(QStringLiteral(R"(^kvg:[0-9a-f]{5}-s(\d+)$)"));
    QMap<int, Stroke> byNumber;
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"path")
            continue;
        const auto match = strokeId.match(xml.attributes().value(QLatin1StringView("id")));
        if (!match.hasMatch())
            continue;
        Stroke stroke;
        if (!parsePath(xml.attributes().value(QLatin1StringView("d")).toString(), stroke.curve, error))
            return false;
        stroke.points = resampleEvenly(flatten(stroke.curve), StrokeData::PointCount);
        byNumber.insert(match.captured(1).toInt(), stroke);
    }
    if (xml.hasError())
        return error = xml.errorString(), false;
    if (byNumber.isEmpty() || byNumber.firstKey() != 1 || byNumber.lastKey() != byNumber.size())
        return error = QStringLiteral("strokes not numbered 1 to n"), false;
    strokes = byNumber.values();
    return true;
}

QByteArray floats(const QList<QPointF> &points)
{
    QByteArray out;
    for (const QPointF &p : points)
        out += QByteArray::number(p.x(), 'f', 3) + "f, " + QByteArray::number(p.y(), 'f', 3) + "f, ";
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: torvelin-strokes OUTPUT SVG...\n");
        return 2;
    }
    QMap<char16_t, QList<Stroke>> kana;
    for (int i = 2; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        bool ok = false;
        const uint code = QFileInfo(file).baseName().toUInt(&ok, 16);
        QString error;
        QList<Stroke> strokes;
        if (!ok || code > 0xffff)
            error = QStringLiteral("not named by a code point");
        else if (readKana(file, strokes, error))
            kana.insert(char16_t(code), strokes);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "torvelin-strokes: %s: %s\n", qPrintable(file), qPrintable(error));
            return 1;
        }
    }

    QByteArray source = "// Made by torvelin-strokes from KanjiVG's files (CC BY-SA 3.0); do not edit.\n"
                        "#include \"strokes/StrokeData.h\"\n\nnamespace {\n\n";
    QByteArray table = "constexpr StrokeData::Kana AllKana[] = {\n";
    for (auto it = kana.cbegin(); it != kana.cend(); ++it) {
        const QByteArray code = QByteArray::number(it.key(), 16);
        QByteArray strokes = "constexpr StrokeData::Stroke Strokes" + code + "[] = {\n";
        for (qsizetype s = 0; s < it->size(); ++s) {
            const Stroke &stroke = it->at(s);
            const QByteArray name = code + '_' + QByteArray::number(s + 1);
            source += "constexpr float Curve" + name + "[] = {" + floats(stroke.curve) + "};\n";
            source += "constexpr float Points" + name + "[] = {" + floats(stroke.points) + "};\n";
            strokes += "    {Curve" + name + ", " + QByteArray::number((stroke.curve.size() - 1) / 3) + ", Points"
                + name + "},\n";
        }
        source += strokes + "};\n\n";
        table += "    {u'\\x" + code + "', " + QByteArray::number(it->size()) + ", Strokes" + code + "},\n";
    }
    source += table + "};\n\n} // namespace\n\n"
              "std::span<const StrokeData::Kana> StrokeData::allKana()\n{\n    return AllKana;\n}\n";

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "torvelin-strokes: cannot write %s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
