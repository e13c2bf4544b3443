#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/json/json.h"

namespace boltara {

// The most of anything that the player holds or is shown: coins, boosters, lives, keys. Every
// counter on screen has room for it, and the coin balance, kept as a float, still adds it exactly.
inline constexpr int kMaxCount = 9'999'999;

// What a save holds, as the game can have made it: cut towards zero and held to 0 to kMaxCount;
// what is not a number is 0.
constexpr int ClampCount(double stored) {
  if (!(stored > 0)) return 0;
  return stored >= kMaxCount ? kMaxCount : static_cast<int>(stored);
}

// Stops at either end rather than wrap.
constexpr int AddToCount(int count, std::int64_t change) {
  const std::int64_t from = ClampCount(count);
  return static_cast<int>(std::clamp<std::int64_t>(
      from + std::clamp<std::int64_t>(change, -kMaxCount, kMaxCount), 0, kMaxCount));
}

// A count as a preference or a record's member. It reads any number, and is written as a number of
// the stored type, so that what it replaces reads the same text.
template <class Stored>
class BasicSavedCount {
 public:
  constexpr BasicSavedCount() = default;
  constexpr BasicSavedCount(int value)
      : _value(ClampCount(value)) {}                 // NOLINT: a count is a number
  constexpr operator int() const { return _value; }  // NOLINT

 private:
  int _value = 0;
};

// An integer, as lives and boosters are stored.
using SavedCount = BasicSavedCount<int>;
// A float, as the coin balance is stored.
using SavedCoins = BasicSavedCount<float>;

// A text that is no number fails as any other unreadable preference does.
template <class Stored>
void ReadJson(const Json& json, BasicSavedCount<Stored>& value) {
  if (!json.IsNumber()) throw JsonError("a count is a number");
  value = ClampCount(json.AsDouble());
}

template <class Stored>
Json WriteJson(const BasicSavedCount<Stored>& value) {
  return Json(static_cast<std::conditional_t<std::is_integral_v<Stored>, std::int64_t, Stored>>(
      static_cast<int>(value)));
}

}  // namespace boltara
