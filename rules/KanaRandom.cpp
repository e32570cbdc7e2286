// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/KanaRandom.h"

KanaRandom::Generator &KanaRandom::generator()
{
    static Generator engine{std::random_device{}()};
    return engine;
}

void KanaRandom::seed(Generator::result_type value)
{
    generator().seed(value);
}

int KanaRandom::uniform(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(generator());
}
