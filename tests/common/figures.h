// Small helpers for the figures that benchmarks and long runs print.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace aol::figures {

// The p-th quantile (p from 0 to 1) of the values, the nearest one ranked;
// 0 for none.
inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t i = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
}

}  // namespace aol::figures
