// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/KanaSounds.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

// The catalogue's clips in entry order, written out here rather than taken
// from a romaji table, so a shifted or misspelt table shows.
constexpr std::array<const char *, KanaCount> CatalogueClips{
    "a",  "i",  "u",  "e",  "o",  "ka", "ki", "ku", "ke", "ko", "sa", "shi",
    "su", "se", "so", "ta", "chi", "tsu", "te", "to", "na", "ni", "nu", "ne",
    "no", "ha", "hi", "fu", "he", "ho", "ma", "mi", "mu", "me", "mo", "ya",
    "yu", "yo", "ra", "ri", "ru", "re", "ro", "wa", "wo", "n"};

// The dakuon table's cells, row by row as the picture shows them.
constexpr std::array<std::array<const char *, 5>, 5> DakuonClips{{
    {"ga", "gi", "gu", "ge", "go"},
    {"za", "ji", "zu", "ze", "zo"},
    {"da", "di", "du", "de", "do"},
    {"ba", "bi", "bu", "be", "bo"},
    {"pa", "pi", "pu", "pe", "po"},
}};

// What a clip must be for every player to take it: a PCM WAV, 16 kHz, one
// channel of 16-bit samples.
struct Clip
{
    bool valid = false;
    double seconds = 0;
    double peakDb = -200;
    double heardSeconds = 0; // above -30 dBFS, first to last sample
};

Clip readClip(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    Clip clip;
    bool format = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        if (at + 8 + size > bytes.size())
            return {};
        if (id == "fmt ")
            format = u16(at + 8) == 1 && u16(at + 10) == 1 && u32(at + 12) == 16000
                     && u16(at + 22) == 16;
        if (id == "data" && format) {
            const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData() + at + 8);
            const qsizetype count = size / 2;
            int peak = 0;
            qsizetype first = -1, last = -1;
            const int heard = int(32768 * std::pow(10.0, -30 / 20.0));
            for (qsizetype i = 0; i < count; ++i) {
                const int s = std::abs(int(qFromLittleEndian(samples[i])));
                peak = std::max(peak, s);
                if (s >= heard) {
                    last = i;
                    if (first < 0)
                        first = i;
                }
            }
            clip.valid = true;
            clip.seconds = count / 16000.0;
            clip.peakDb = 20 * std::log10(std::max(peak, 1) / 32768.0);
            clip.heardSeconds = first < 0 ? 0 : (last - first) / 16000.0;
            return clip;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

} // namespace

class TestKanaSounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void dakuonCells_data();
    void dakuonCells();
    void outsideGivesNoClip_data();
    void outsideGivesNoClip();
    void sourcesAreTheCompiledClips();
    void clipsArePlayableSpeech_data();
    void clipsArePlayableSpeech();
};

void TestKanaSounds::catalogue_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("clip");
    for (int i = 0; i < KanaCount; ++i) {
        const char *name = CatalogueClips[i];
        QTest::addRow("%d %s", i, name) << i << QString::fromLatin1(name);
    }
}

void TestKanaSounds::catalogue()
{
    QFETCH(int, i);
    QFETCH(QString, clip);
    QCOMPARE(kanaClip(i), clip);
    QVERIFY2(QFile::exists(clipPath(clip)), qPrintable(clip + QStringLiteral(" is not compiled in")));
}

void TestKanaSounds::dakuonCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QChar>("katakana");
    // The katakana stand apart from the clip names: ぢ and づ are the cells
    // that a slip would swap with じ and ず.
    const QString katakana = QStringLiteral("ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ");
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const char *name = DakuonClips[r][c];
            QTest::addRow("row %d column %d %s", r, c, name)
                << r << c << QString::fromLatin1(name)
                << katakana.at(r * 5 + c);
        }
    }
}

void TestKanaSounds::dakuonCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, clip);
    QFETCH(QChar, katakana);
    QCOMPARE(dakuonClip(row, column), clip);
    QCOMPARE(QChar(DakuonKana[row][column].katakana), katakana);
    QVERIFY2(QFile::exists(clipPath(clip)), qPrintable(clip + QStringLiteral(" is not compiled in")));
}

void TestKanaSounds::outsideGivesNoClip_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("before the first") << -1 << -1 << 0;
    QTest::newRow("after the last") << KanaCount << DakuonRowCount << 0;
    QTest::newRow("past the columns") << -46 << 0 << DakuonColumnCount;
    QTest::newRow("left of the columns") << 1000 << 0 << -1;
}

void TestKanaSounds::outsideGivesNoClip()
{
    QFETCH(int, i);
    QFETCH(int, row);
    QFETCH(int, column);
    QVERIFY(kanaClip(i).isEmpty());
    QVERIFY(dakuonClip(row, column).isEmpty());
}

void TestKanaSounds::sourcesAreTheCompiledClips()
{
    // What the clip tool renders is exactly what is compiled in: no kana
    // without its clip, no clip left over from an older list.
    const QList<ClipSource> sources = clipSources();
    QCOMPARE(sources.size(), ClipCount);
    QSet<QString> listed;
    for (const ClipSource &source : sources) {
        const QString file = source.name + QStringLiteral(".wav");
        QVERIFY2(!listed.contains(file), qPrintable(file + QStringLiteral(" is listed twice")));
        listed.insert(file);
    }
    const QStringList compiled = QDir(QStringLiteral(":/sounds")).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(compiled.begin(), compiled.end()), listed);

    // Katakana, one each, in catalogue order and then the dakuon table's.
    for (int i = 0; i < KanaCount; ++i)
        QCOMPARE(sources[i].katakana, QChar(KanaEntries[i].katakana));
    QCOMPARE(sources[KanaCount + 11].name, QStringLiteral("di"));
    QCOMPARE(sources[KanaCount + 11].katakana, QChar(u'ヂ'));
}

void TestKanaSounds::clipsArePlayableSpeech_data()
{
    QTest::addColumn<QString>("clip");
    for (const ClipSource &source : clipSources())
        QTest::newRow(qPrintable(source.name)) << clipPath(source.name);
}

void TestKanaSounds::clipsArePlayableSpeech()
{
    QFETCH(QString, clip);
    const Clip read = readClip(clip);
    QVERIFY2(read.valid, "not a 16 kHz, mono, 16-bit PCM WAV");
    // A kana said once, with little silence around it, at full level; a
    // clip heard for less than a tenth of a second is a click.
    QVERIFY2(read.seconds > 0.25 && read.seconds < 0.6, qPrintable(QString::number(read.seconds)));
    QVERIFY2(std::abs(read.peakDb + 1) < 0.1, qPrintable(QString::number(read.peakDb)));
    QVERIFY2(read.heardSeconds >= 0.1, qPrintable(QString::number(read.heardSeconds)));
}

QTEST_GUILESS_MAIN(TestKanaSounds)
#include "tst_kanasounds.moc"
