// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <random>

// The monkey's own randomness: one generator per run, seeded from the seed
// alone, so the same seed makes the same choices.  It is not the program's
// generator (KanaRandom), which the monkey seeds apart at every step.
class Dice
{
public:
    explicit Dice(quint64 seed)
        : m_engine(seed)
    {
    }

    // 0 to n - 1.
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_engine); }
    template<class T>
    const T &oneOf(const QList<T> &list)
    {
        return list.at(below(int(list.size())));
    }

    // Picks one of the items by their weights (each item has a `weight`).
    template<class Items>
    const auto &weighted(const Items &items)
    {
        int total = 0;
        for (const auto &item : items)
            total += item.weight;
        int roll = below(total);
        for (const auto &item : items) {
            if (roll < item.weight)
                return item;
            roll -= item.weight;
        }
        Q_UNREACHABLE();
    }

private:
    std::mt19937_64 m_engine;
};
