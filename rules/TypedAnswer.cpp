// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/TypedAnswer.h"

#include <algorithm>
#include <utility>

TypedAnswer::Step TypedAnswer::letter(QChar typed, const QStringList &captions)
{
    const QChar small = typed.toLower();
    if (small < u'a' || small > u'z')
        return {Outcome::Refused, {}};

    const QString longer = m_text + small;
    const auto leads = [&longer](const QString &caption) { return caption.startsWith(longer); };
    const auto leading = std::count_if(captions.cbegin(), captions.cend(), leads);
    if (leading == 0)
        return {Outcome::Refused, {}};

    if (leading == 1 && captions.contains(longer)) {
        m_text.clear();
        return {Outcome::Given, longer};
    }
    m_text = longer;
    return {Outcome::Taken, {}};
}

TypedAnswer::Step TypedAnswer::confirm(const QStringList &captions)
{
    if (m_text.isEmpty())
        return {Outcome::Ignored, {}};
    if (!captions.contains(m_text))
        return {Outcome::Refused, {}};
    return {Outcome::Given, std::exchange(m_text, QString())};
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
    return !m_text.isEmpty() && caption.startsWith(m_text);
}
