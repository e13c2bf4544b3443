#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace boltara {

// Stops at the ends of an int, for counters whose stored value may be anything.
constexpr int SaturateToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatedSum(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SaturatedDifference(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }

}  // namespace boltara
