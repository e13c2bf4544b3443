#include "ostra/core/string_extension.h"

#include "engine/core/strings.h"

namespace boltara::ostra::StringExtension {
namespace {

std::string SeparateWords(std::string_view text, char separator) {
  std::string separated;
  for (const char letter : text) {
    if (letter >= 'A' && letter <= 'Z' && !separated.empty()) separated += separator;
    separated += letter;
  }
  return separated;
}

}  // namespace

std::string PascalCaseToSnakeCase(std::string_view text) {
  return ToLower(SeparateWords(text, '_'));
}

std::string CamelCaseToWords(std::string_view text) {
  std::string words = SeparateWords(text, ' ');
  return words.replace(0, 1, ToUpper(text.substr(0, 1)));
}

}  // namespace boltara::ostra::StringExtension
