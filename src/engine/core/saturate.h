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

// The same for instants in unix seconds, which a stored record may hold at any value.
constexpr std::int64_t SaturatedLongSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

}  // namespace boltara
