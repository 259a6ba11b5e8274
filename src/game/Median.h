#pragma once
// The median of a few values: the middle one, or the mean of the two middle ones; 0 of none.

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
double Median(std::vector<T> values)
{
    if (values.empty())
        return 0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
    const double upper = double(values[middle]);
    if (values.size() % 2 == 1)
        return upper;
    const double lower = double(*std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle)));
    return (lower + upper) / 2;
}
