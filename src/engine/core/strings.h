#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

// Plain text handling. Nothing here depends on the device's language.
namespace boltara {

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so the empty text is one piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Of the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Whether a byte of UTF-8 is the first of its character.
constexpr bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// Each reads the whole text, with blanks around it and a sign before a number allowed.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// One of the above, chosen by type.
template <class T>
std::optional<T> Parse(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>)
    return ParseBool(text);
  else if constexpr (std::is_same_v<T, int>)
    return ParseInt(text);
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return ParseLong(text);
  else if constexpr (std::is_same_v<T, float>)
    return ParseFloat(text);
  else
    return ParseDouble(text);
}

// #RGB, #RGBA, #RRGGBB, #RRGGBBAA, or a common colour name.
std::optional<Rgba> ParseColor(std::string_view text);

}  // namespace boltara
