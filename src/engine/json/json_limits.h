#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "engine/json/json_convert.h"

// What designer data may hold beyond its types: a record that the game cannot use with some values
// (a reward of less than nothing, a list longer than any screen shows) says so in an overload found
// by its namespace, which throws a JsonError naming the member:
//
//   inline void CheckLimits(const GameRewardData& reward) {
//     limits::AtLeast("amount", reward.amount, 0);
//   }
//
// CheckWithinLimits walks a value read from JSON, through its members, items, entries and what it
// points to, calls each one's CheckLimits, and refuses every real number that is not finite. The
// error names the path: "milestones[2].rewards[0].amount: expected 0 or more, not -10".
namespace boltara {

namespace limits {

template <class Number>
void AtLeast(const char* member, Number value, Number lowest) {
  // Also false for NaN.
  if (!(value >= lowest)) {
    throw JsonError(fmt::format("expected {} or more, not {}", lowest, value), member);
  }
}

template <class Number>
void Within(const char* member, Number value, Number lowest, Number highest) {
  if (!(value >= lowest && value <= highest)) {
    throw JsonError(fmt::format("expected {} to {}, not {}", lowest, highest, value), member);
  }
}

inline void AtMostItems(const char* member, std::size_t count, std::size_t most) {
  if (count > most) {
    throw JsonError(fmt::format("expected at most {} items, not {}", most, count), member);
  }
}

// Each of the needed members of an enumeration has an item in the list, whose key is read by the
// projection: EntryForEach("itemConfigs", items, &Item::type, EnumValues<ERewardType>()).
template <class List, class Projection, class Needed>
void EntryForEach(const char* member, const List& list, Projection key, const Needed& needed) {
  for (const auto& wanted : needed) {
    if (std::ranges::find(list, wanted, key) == std::ranges::end(list)) {
      throw JsonError(fmt::format("no entry for {}", EnumName(wanted)), member);
    }
  }
}

}  // namespace limits

template <class T>
void CheckWithinLimits(const T& value);

// The same for a member, whose name goes before the path of the error.
template <class T>
void CheckMemberWithinLimits(std::string_view member, const T& value) {
  try {
    CheckWithinLimits(value);
  } catch (const JsonError& error) {
    throw error.Within(member);
  }
}

namespace detail {

template <class T>
concept PointerLike = requires(const T& pointer) {
  typename T::element_type;
  *pointer;
  static_cast<bool>(pointer);
};

// Vec2 to Vec4 and Quat.
template <class T>
concept FixedVector = requires(const T& vector) {
  { T::length() } -> std::integral;
  { vector[0] } -> std::convertible_to<float>;
};

inline void CheckFinite(double number) {
  if (!std::isfinite(number)) throw JsonError("expected a finite number");
}

// Read from a number, an enumeration may hold a value that names none of its members.
inline void CheckMember(std::span<const EnumEntry> entries, std::int64_t value) {
  if (std::ranges::none_of(entries,
                           [value](const EnumEntry& entry) { return entry.value == value; })) {
    throw JsonError(fmt::format("{} is none of the known values", value));
  }
}

template <class T, template <class...> class List, class... Field>
void CheckFields([[maybe_unused]] const T& record, List<Field...>) {
  (CheckMemberWithinLimits(Field::name, record.*Field::pointer), ...);
}

}  // namespace detail

template <class T>
void CheckWithinLimits(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    detail::CheckFinite(value);
  } else if constexpr (DescribedEnum<T>) {
    detail::CheckMember(EnumEntries<T>(), static_cast<std::int64_t>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                       std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
  } else if constexpr (std::is_same_v<T, Rgba>) {
    for (const float channel : {value.r, value.g, value.b, value.a}) detail::CheckFinite(channel);
  } else if constexpr (detail::FixedVector<T>) {
    for (int i = 0; i < T::length(); ++i) detail::CheckFinite(value[i]);
  } else if constexpr (DescribedRecord<T>) {
    detail::CheckFields(value, MembersOf<T>());
  } else if constexpr (detail::OptionalLike<T> || detail::PointerLike<T>) {
    if (value) CheckWithinLimits(*value);
  } else if constexpr (detail::MapLike<T>) {
    for (const auto& [key, item] : value) CheckMemberWithinLimits(detail::KeyText(key), item);
  } else if constexpr (std::ranges::range<T>) {
    for (std::size_t i = 0; const auto& item : value) {
      CheckMemberWithinLimits(fmt::format("[{}]", i++), item);
    }
  }
  if constexpr (requires { CheckLimits(value); }) CheckLimits(value);
}

}  // namespace boltara
