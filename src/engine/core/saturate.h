#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace boltara {

// Stops at the ends of an int, for counters whose stored value may be anything.
constexpr int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace boltara
