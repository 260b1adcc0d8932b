#pragma once
// Timing helpers of the bench programs: a steady clock in seconds and the median of rounds.
#include <algorithm>
#include <chrono>
#include <vector>

namespace zr8::test {

inline double secondesMaintenant()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace zr8::test
