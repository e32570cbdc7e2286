// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/TypedAnswer.h"

#include <algorithm>
#include <array>

namespace {

struct Spelling
{
    QStringView other;   // as Kunrei and Nihon-shiki write it
    QStringView caption; // as the buttons (Hepburn) write it
};

constexpr std::array<Spelling, 4> OtherSpellings{{
    {u"si", u"shi"},
    {u"ti", u"chi"},
    {u"tu", u"tsu"},
    {u"hu", u"fu"},
}};

// True when the caption, or another spelling of it, begins with the text.
bool leadsTo(QStringView text, QStringView caption)
{
    if (caption.startsWith(text))
        return true;
    return std::any_of(OtherSpellings.cbegin(), OtherSpellings.cend(), [&](const Spelling &s) {
        return s.caption == caption && s.other.startsWith(text);
    });
}

// The caption a whole spelling stands for: the spelling itself, or the
// caption another romanisation spells so ("si" for "shi").
QString captionSpelled(QStringView spelling)
{
    for (const Spelling &s : OtherSpellings) {
        if (s.other == spelling)
            return s.caption.toString();
    }
    return spelling.toString();
}

} // namespace

TypedAnswer::Step TypedAnswer::letter(QChar typed, const QStringList &captions)
{
    const QChar small = typed.toLower();
    if (small < u'a' || small > u'z')
        return {Outcome::Refused, {}};

    const QString longer = m_text + small;
    const auto leads = [&longer](const QString &caption) { return leadsTo(longer, caption); };
    const auto leading = std::count_if(captions.cbegin(), captions.cend(), leads);
    if (leading == 0)
        return {Outcome::Refused, {}};

    const QString caption = captionSpelled(longer);
    if (leading == 1 && captions.contains(caption)) {
        m_text.clear();
        return {Outcome::Given, caption};
    }
    m_text = longer;
    return {Outcome::Taken, {}};
}

TypedAnswer::Step TypedAnswer::confirm(const QStringList &captions)
{
    if (m_text.isEmpty())
        return {Outcome::Ignored, {}};
    const QString caption = captionSpelled(m_text);
    if (!captions.contains(caption))
        return {Outcome::Refused, {}};
    m_text.clear();
    return {Outcome::Given, caption};
}

TypedAnswer::Step TypedAnswer::takeBack()
{
    if (m_text.isEmpty())
        return {Outcome::Ignored, {}};
    m_text.chop(1);
    return {Outcome::Taken, {}};
}

TypedAnswer::Step TypedAnswer::clear()
{
    if (m_text.isEmpty())
        return {Outcome::Ignored, {}};
    m_text.clear();
    return {Outcome::Taken, {}};
}

bool TypedAnswer::pointsAt(QStringView caption) const
{
    return !m_text.isEmpty() && leadsTo(m_text, caption);
}
