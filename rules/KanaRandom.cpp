// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/KanaRandom.h"

// All draws share one engine, created on first use from std::random_device, so seed() resets the
// sequence for everything drawn afterwards.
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

int KanaRandom::weighted(const std::vector<double> &weights)
{
    double total = 0;
    for (double w : weights)
        total += w;
    // The negated test also sends a NaN total to the uniform draw.
    if (!(total > 0))
        return uniform(0, int(weights.size()) - 1);
    return std::discrete_distribution<int>(weights.begin(), weights.end())(generator());
}
