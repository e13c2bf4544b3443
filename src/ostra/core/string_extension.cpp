/*
 * Splits names at ASCII capitals and changes their case, building each result in a new string.
 */
#include "ostra/core/string_extension.h"

#include "engine/core/strings.h"

namespace boltara::ostra::StringExtension {
namespace {

bool IsCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }

std::string SeparateWords(std::string_view text, char separator) {
  std::string separated;
  for (const char letter : text) {
    // A leading capital gets no separator. Every later one does, so a run of capitals is split
    // too: "AdMAX" gives "Ad_M_A_X" with an underscore.
    if (IsCapital(letter) && !separated.empty()) separated += separator;
    separated += letter;
  }
  return separated;
}

}  // namespace

std::string PascalCaseToSnakeCase(std::string_view text) {
  return ToLower(SeparateWords(text, '_'));
}

std::string PascalCaseToSnakeCaseOptimized(std::string_view text) {
  std::string snake;
  for (const char letter : text) {
    if (IsCapital(letter) && !snake.empty()) snake += '_';
    snake += IsCapital(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return snake;
}

std::string CamelCaseToWords(std::string_view text) {
  std::string words = SeparateWords(text, ' ');
  // On empty text both substr and replace start at the end, which is allowed, so nothing throws.
  return words.replace(0, 1, ToUpper(text.substr(0, 1)));
}

}  // namespace boltara::ostra::StringExtension
