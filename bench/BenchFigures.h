// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

// The median, minimum and maximum of a benchmark's samples.
struct Figures
{
    double median = 0;
    double min = 0;
    double max = 0;

    static Figures of(std::vector<double> samples)
    {
        if (samples.empty())
            return {};
        std::sort(samples.begin(), samples.end());
        const std::size_t n = samples.size();
        const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
        return {median, samples.front(), samples.back()};
    }
};
