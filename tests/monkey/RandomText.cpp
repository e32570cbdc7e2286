// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomText.h"

#include "Dice.h"
#include "kana/GenLibsUnt.h"

#include <QStringList>

#include <iterator>

namespace {

// Builds random strings from a Dice it shares with its owner. typed() and pasted() roll for the
// sort of text, then hand over to romajiLike(), points() or longText(); points() draws code points
// one by one and append() turns them into UTF-16. The Dice is held by reference and must outlive
// this object. Adding, dropping or reordering a roll changes what a seed produces from there on.
constexpr int MegaByte = 1024 * 1024;

void append(QString &text, char32_t point)
{
    // A surrogate fits in one UTF-16 unit; a point above 0xFFFF becomes two, so a text's size()
    // can exceed its count of points.
    if (point >= 0xD800 && point <= 0xDFFF)
        text += QChar(char16_t(point)); // an unpaired surrogate, on purpose
    else
        text += QString::fromUcs4(&point, 1);
}

} // namespace

RandomText::RandomText(Dice &dice)
    : m_dice(dice)
{
}

QString RandomText::typed()
{
    // The second roll splits what the first leaves: about 35 bursts in 100 are romaji, 52 short
    // and 13 long.
    if (m_dice.chance(0.35))
        return romajiLike();
    return points(m_dice.chance(0.8) ? m_dice.between(1, 6) : m_dice.between(7, 60));
}

QString RandomText::pasted()
{
    // Starting at LongPaste makes each of these count as a long paste; the other branches stay far
    // below it, at most 600 units for 300 points.
    if (m_dice.chance(0.02))
        return longText(m_dice.between(LongPaste, MegaByte));
    if (m_dice.chance(0.3))
        return romajiLike();
    return points(m_dice.between(1, 300));
}

QString RandomText::romajiLike()
{
    static const QStringList otherSpellings{
        QStringLiteral("si"), QStringLiteral("ti"),  QStringLiteral("tu"),  QStringLiteral("hu"),
        QStringLiteral("wo"), QStringLiteral("nn"), QStringLiteral("w(o"), QStringLiteral("W(O)")};
    QString text = m_dice.chance(0.1) ? m_dice.oneOf(otherSpellings)
                                      : romajiText(KanaRomaji, m_dice.below(KanaCount));
    // Half the rolls leave the text alone. Cutting a one-letter romaji such as "n" leaves an empty
    // string, which callers must accept.
    switch (m_dice.below(8)) {
    case 0:
        text.chop(1);
        break;
    case 1:
        text += QChar(u'a' + m_dice.below(26));
        break;
    case 2:
        text = text.toUpper();
        break;
    case 3:
        text = m_dice.chance(0.5) ? QLatin1Char(' ') + text : text + QLatin1Char(' ');
        break;
    default:
        break;
    }
    return text;
}

QString RandomText::longText(int length)
{
    // A random kilobyte repeated: drawing a megabyte point by point would
    // cost more than everything the program does with it.
    const QString chunk = points(1024);
    QString text;
    // The loop overshoots by less than one chunk, hence the extra room. For length 65536 and a
    // chunk of 1500 units, 44 rounds give 66000, then cut to 65536; the cut may split a surrogate
    // pair.
    text.reserve(length + chunk.size());
    while (text.size() < length)
        text += chunk;
    text.truncate(length);
    return text;
}

QString RandomText::points(int count)
{
    QString text;
    for (int k = 0; k < count; ++k)
        append(text, codePoint());
    return text;
}

char32_t RandomText::codePoint()
{
    const auto in = [this](char32_t lo, char32_t hi) { return char32_t(m_dice.between(int(lo), int(hi))); };
    switch (m_dice.below(14)) {
    case 0:
    case 1:
    case 2:
        return in(0x20, 0x7E);
    case 3:
        return m_dice.chance(0.8) ? in(0x00, 0x1F) : in(0x7F, 0x9F); // control characters
    case 4:
        return in(0xA0, 0x17F);
    case 5:
        return in(0x300, 0x36F); // combining marks
    case 6:
        return in(0x3041, 0x30FF); // kana
    case 7:
        return in(0x4E00, 0x9FFF);
    case 8:
        return m_dice.chance(0.5) ? in(0x5D0, 0x5EA) : in(0x621, 0x64A); // Hebrew, Arabic
    case 9: {
        static constexpr char32_t bidi[] = {0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D,
                                            0x202E, 0x2066, 0x2067, 0x2068, 0x2069, 0x061C};
        return bidi[m_dice.below(int(std::size(bidi)))];
    }
    case 10:
        return in(0x1F300, 0x1FAFF); // emoji, outside the basic plane
    case 11: {
        static constexpr char32_t specials[] = {0x200B, 0x200D, 0xFE0F, 0xFEFF, 0xFFFD, 0xFFFE,
                                                0xFFFF, 0x2028, 0x2029, 0x00AD, 0x0000, 0x10FFFF};
        return specials[m_dice.below(int(std::size(specials)))];
    }
    case 12:
        // One roll in ten here gives a lone surrogate; the others fall through to the wide range
        // below.
        if (m_dice.chance(0.1))
            return in(0xD800, 0xDFFF);
        [[fallthrough]];
    default: {
        char32_t point = in(0x80, 0x10FFFF);
        // Moves a surrogate past its block, 0xD800 to 0xE000 and 0xDFFF to 0xE7FF, so this branch
        // never yields one.
        if (point >= 0xD800 && point <= 0xDFFF)
            point += 0x800;
        return point;
    }
    }
}
