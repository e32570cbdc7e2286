// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>
#include <vector>

// The one random generator of the process, seeded once from a
// non-deterministic source when first used.  Draws never reseed it, so every
// entry of a pool is equally likely.  Tests seed it in code.
namespace KanaRandom {

using Generator = std::mt19937;

Generator &generator();
void seed(Generator::result_type value);

// A number drawn uniformly from lo to hi, both included.
int uniform(int lo, int hi);

// An index drawn with chances in proportion to the weights; uniformly when
// they add up to nothing.
int weighted(const std::vector<double> &weights);

} // namespace KanaRandom
