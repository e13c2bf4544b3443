/*
 * Changes letter case and formats numbers for display. The case functions hand a CaseChange down,
 * so ToUpperFirstAll applies ToUpperFirst to each word that Split cuts out, and Join puts the
 * blanks back.
 */
#include "framework/helpers/text_helpers.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace boltara {

namespace {

using CaseChange = std::string (*)(std::string_view);

std::string ChangeFirst(std::string_view text, CaseChange change) {
  // Two blanks in a row give an empty word, on which substr(1) would throw.
  return text.empty() ? std::string() : change(text.substr(0, 1)).append(text.substr(1));
}

std::string ChangeWords(std::string_view text, CaseChange change) {
  std::vector<std::string> words = Split(text, ' ');
  for (std::string& word : words) word = change(word);
  return Join(words, " ");
}

// Halves go away from zero, which formatting alone would not do.
std::string Rounded(float number, int decimals) {
  const float scale = std::pow(10.0f, static_cast<float>(decimals));
  // At one decimal, 0.25 is rounded to 3 / 10 and prints as 0.3; formatting alone gives 0.2.
  return fmt::format("{:.{}f}", std::round(number * scale) / scale, decimals);
}

}  // namespace

std::string StringExtension::ToUpperFirst(std::string_view str) {
  return ChangeFirst(str, &ToUpper);
}
std::string StringExtension::ToLowerFirst(std::string_view str) {
  return ChangeFirst(str, &ToLower);
}
std::string StringExtension::ToUpperFirstAll(std::string_view str) {
  return ChangeWords(str, &ToUpperFirst);
}
std::string StringExtension::ToLowerFirstAll(std::string_view str) {
  return ChangeWords(str, &ToLowerFirst);
}
std::string StringExtension::ToUpperFirstLowerAll(std::string_view str) {
  // Lowering comes first, or it would undo the capitals: "hELLO wORLD" becomes "Hello World".
  return ToUpperFirstAll(ToLower(str));
}

std::string NumberExtension::ConvertToSIPrefixes(float number) {
  constexpr std::string_view kPrefixes = "kMBTPEZY";
  constexpr double kStep = 1000;
  if (number <= 0) return "0";
  if (number <= 1) return "1";
  // Infinity has to leave here, since its logarithm cannot be cast to a whole power.
  if (number < kStep || !std::isfinite(number)) return Rounded(number, 0);

  // Narrowing to float lifts a ratio that falls a hair short of a whole number, so the cast does
  // not drop a step. For 1500 the power is 1 and the scaled value 1.5, which gives "1.50k".
  const auto power =
      static_cast<std::size_t>(static_cast<float>(std::log(double{number}) / std::log(kStep)));
  const float scaled = number / static_cast<float>(std::pow(kStep, power));
  const int decimals = scaled < 10 ? 2 : scaled < 100 ? 1 : 0;
  // Past the last prefix they start again, followed by that one.
  const std::string laps((power - 1) / kPrefixes.size(), kPrefixes.back());
  // At 1e27 the power is 9, so the prefix is k again after one lap: "1.00kY".
  return Rounded(scaled, decimals) + kPrefixes[(power - 1) % kPrefixes.size()] + laps;
}

std::string NumberExtension::ConvertTo000Number(int input) {
  // For 7, one zero comes from here and one from ConvertTo00Number, giving "007".
  return (input < 100 ? "0" : "") + ConvertTo00Number(input);
}

std::string NumberExtension::ConvertTo00Number(int input) {
  return (input < 10 ? "0" : "") + std::to_string(input);
}

}  // namespace boltara
