/*
 * Searches an enumeration's entries in order, so of two names with one value NameOf gives the
 * first; ValueOf needs the exact name, case included.
 */
#include "engine/core/enum_name.h"

namespace boltara::detail {

std::string NameOf(std::span<const EnumEntry> entries, std::int64_t value) {
  for (const EnumEntry& entry : entries) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

std::optional<std::int64_t> ValueOf(std::span<const EnumEntry> entries, std::string_view name) {
  for (const EnumEntry& entry : entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace boltara::detail
