#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

// The names of the members of an enumeration that has a BOOST_DESCRIBE_ENUM line.
namespace boltara {

struct EnumEntry {
  std::string_view name;
  std::int64_t value;
};

namespace detail {

template <template <class...> class List, class... Member>
constexpr std::array<EnumEntry, sizeof...(Member)> MakeEnumEntries(List<Member...>) {
  return {{{Member::name, static_cast<std::int64_t>(Member::value)}...}};
}

std::string NameOf(std::span<const EnumEntry> entries, std::int64_t value);
std::optional<std::int64_t> ValueOf(std::span<const EnumEntry> entries, std::string_view name);

}  // namespace detail

// Empty for an enumeration that is not described.
template <class Enum>
std::span<const EnumEntry> EnumEntries() {
  if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
    static constexpr auto kEntries =
        detail::MakeEnumEntries(boost::describe::describe_enumerators<Enum>());
    return kEntries;
  } else {
    return {};
  }
}

template <class Enum>
concept DescribedEnum = boost::describe::has_describe_enumerators<Enum>::value;

// A value that is no named member gives its number.
template <DescribedEnum Enum>
std::string EnumName(Enum value) {
  return detail::NameOf(EnumEntries<Enum>(), static_cast<std::int64_t>(value));
}

template <DescribedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const auto value = detail::ValueOf(EnumEntries<Enum>(), name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <DescribedEnum Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const EnumEntry& entry : EnumEntries<Enum>()) values.push_back(Enum(entry.value));
  return values;
}

}  // namespace boltara
