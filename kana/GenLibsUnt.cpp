// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/GenLibsUnt.h"

#include <QLatin1StringView>

namespace {

// Borrows the characters without copying them, so the view must not outlive them.
QLatin1StringView latin1(std::string_view s)
{
    return QLatin1StringView(s.data(), qsizetype(s.size()));
}

} // namespace

int findRomaji(const RomajiTable &table, QStringView text)
{
    for (int i = 0; i < KanaCount; ++i) {
        // Comparing lengths first keeps a pasted megabyte as cheap as "ka".
        if (text.size() == qsizetype(table[i].size()) && text == latin1(table[i]))
            return i;
    }
    return -1;
}

QStringList answerPool(const RomajiTable &table, KanaRowSet ticked)
{
    QStringList pool;
    for (int r = 0; r < KanaRowCount; ++r) {
        if (!ticked.test(r))
            continue;
        // Rows count entries from 1 and tables from 0: row 7 holds 36 to 38, so indices 35 to 37
        // are added.
        for (int n = KanaRows[r].first; n <= KanaRows[r].last; ++n)
            pool.append(romajiText(table, n - 1));
    }
    return pool;
}

QString romajiText(const RomajiTable &table, int i)
{
    // The return copies the view into a QString; at() throws for an i outside 0 to 45.
    return latin1(table.at(i));
}
