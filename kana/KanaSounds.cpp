// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/KanaSounds.h"

#include <QLatin1StringView>

namespace {

QString latin1(std::string_view s)
{
    return QLatin1StringView(s.data(), qsizetype(s.size()));
}

} // namespace

QString clipPath(QStringView name)
{
    // An empty name, as kanaClip gives for an index out of range, still yields a path,
    // ":/sounds/.wav".
    return QStringLiteral(":/sounds/%1.wav").arg(name);
}

QString kanaClip(int i)
{
    if (i < 0 || i >= KanaCount)
        return {};
    // The drills' romaji, where wo reads "wo" and not "w(o)".
    return latin1(HiraRomaji[size_t(i)]);
}

QString dakuonClip(int row, int column)
{
    if (row < 0 || row >= DakuonRowCount || column < 0 || column >= DakuonColumnCount)
        return {};
    // Takes clip, not romaji: row 2, column 1 gives "di", while its romaji "ji" would name the
    // clip of row 1.
    return latin1(DakuonKana[row][column].clip);
}

QList<ClipSource> clipSources()
{
    QList<ClipSource> sources;
    // Room for 46 + 25 = 71 entries, so the appends below need not reallocate.
    sources.reserve(ClipCount);
    // Names come from the same table as in kanaClip, so entry 45 is "wo" in both.
    for (int i = 0; i < KanaCount; ++i)
        sources.append({latin1(HiraRomaji[i]), QChar(KanaEntries[i].katakana)});
    for (const auto &row : DakuonKana) {
        for (const VoicedKana &kana : row)
            sources.append({latin1(kana.clip), QChar(kana.katakana)});
    }
    return sources;
}
