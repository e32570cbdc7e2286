// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/KanaPictures.h"

#include "pictures/Artwork.h"


// Finds the kana pictures of one script by number and keeps those already loaded. The two shared
// sets are made on first use, and picture() fills their cache through loadArtwork(), which picks
// the size for the screen. sharperPicture() goes past that cache and that choice.
KanaPictureSet::KanaPictureSet(Script script)
    : m_script(script)
{
}

QString KanaPictureSet::path(int i, QStringView scale) const
{
    const QString folder = m_script == Script::Hiragana ? QStringLiteral("hira") : QStringLiteral("kata");
    return QStringLiteral(":/kana/%1/%2%3.png").arg(folder).arg(i, 2, 10, QLatin1Char('0')).arg(scale);
}

const KanaPictureSet &KanaPictureSet::hiragana()
{
    static const KanaPictureSet set(Script::Hiragana);
    return set;
}

const KanaPictureSet &KanaPictureSet::katakana()
{
    static const KanaPictureSet set(Script::Katakana);
    return set;
}

const KanaPictureSet &KanaPictureSet::of(Script script)
{
    return script == Script::Hiragana ? hiragana() : katakana();
}

QString KanaPictureSet::scriptName() const
{
    return m_script == Script::Hiragana ? QStringLiteral("hiragana") : QStringLiteral("katakana");
}

QImage KanaPictureSet::picture(int i) const
{
    if (i < 0 || i >= KanaCount)
        return {};
    // A picture that failed to load stays null, so the next call tries it again.
    if (m_pictures[i].isNull())
        m_pictures[i] = loadArtwork(path(i));
    return m_pictures[i];
}

QImage KanaPictureSet::sharperPicture(int i) const
{
    if (i < 0 || i >= KanaCount)
        return {};
    return readArtwork(path(i, u"@4x"));
}
