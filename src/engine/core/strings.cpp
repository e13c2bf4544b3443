/*
 * Parses and rewrites text byte by byte, whatever the locale. The number parsers go through
 * ParseNumber, which deals with blanks and the sign, and then ParseWhole, which refuses text with
 * anything left over; hex colours use ParseWhole for each channel. Text that cannot be parsed
 * gives an empty optional, not an exception.
 */
#include "engine/core/strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace boltara {
namespace {

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number, base...);
  // from_chars stops at the first character it cannot use, so "12px" ends short of last and is
  // refused. A number too large for the type sets the error.
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is removed here. "+-5" keeps its plus and
  // fails, where it would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto number = ParseWhole<Number>(text);
  // from_chars also reads "inf" and "nan", which are no use as values.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  constexpr int kLetters = 26;
  std::string shifted(text);
  for (char& c : shifted) {
    // Bytes outside the 26 letters pass through, which leaves multi-byte UTF-8 characters whole.
    if (c >= fromA && c < fromA + kLetters) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

std::optional<Rgba> ParseHexColor(std::string_view digits) {
  // Up to four digits means one per channel, otherwise two. Five digits get a width of 2, match
  // neither 6 nor 8, and are refused.
  const std::size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  // Alpha stays at 1 when only three channels are given.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    const auto channel = ParseWhole<unsigned>(digits.substr(i * width, width), 16);
    if (!channel) return std::nullopt;
    // Dividing one digit by 15 equals writing it twice: 8 / 15 is the same as 0x88 / 255, about
    // 0.533.
    channels[i] = static_cast<float>(*channel) / (width == 1 ? 15.0f : 255.0f);
  }
  return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

// Names must be in lower case, since ParseColor lowers the word before comparing.
constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"black", 0x000000},  {"white", 0xffffff},  {"grey", 0x808080},  {"red", 0xff0000},
    {"green", 0x008000},  {"blue", 0x0000ff},   {"cyan", 0x00ffff},  {"magenta", 0xff00ff},
    {"yellow", 0xffff00}, {"orange", 0xffa500}, {"brown", 0xa52a2a}, {"purple", 0x800080}};

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The last search cannot fail once a first non-blank was found. For "  ab " first is 2 and the
  // last is 3, so the length is 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Each separator opens another piece, so "a,,b" gives three and "a," ends with an empty one.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so empty or repeated pieces still get their separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would match forever, so it leaves the text as it was. The search goes on
  // behind each match, so replacing "a" with "aa" comes to an end.
  while (!from.empty() && text.contains(from)) {
    const std::size_t at = text.find(from);
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<Rgba> ParseColor(std::string_view text) {
  // Blanks are not trimmed here, so " red" is no colour.
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  const std::string word = ToLower(text);
  for (const auto& [name, rgb] : kColorNames) {
    if (name == word) return Rgba::Hex(rgb);
  }
  return std::nullopt;
}

}  // namespace boltara
