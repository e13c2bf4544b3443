#pragma once

#include <string>
#include <string_view>

namespace boltara {

// Only ASCII letters change case. Words are separated by blanks, which all stay.
namespace StringExtension {

std::string ToUpperFirst(std::string_view str);
std::string ToLowerFirst(std::string_view str);
std::string ToUpperFirstAll(std::string_view str);
std::string ToLowerFirstAll(std::string_view str);
std::string ToUpperFirstLowerAll(std::string_view str);

}  // namespace StringExtension

namespace NumberExtension {

// Three digits and a prefix: "1.50k", "12.3M", "250B". Below 1000, a whole number.
std::string ConvertToSIPrefixes(float number);
std::string ConvertTo000Number(int input);
std::string ConvertTo00Number(int input);

}  // namespace NumberExtension

namespace IntExtension {

inline std::string To000Number(int input) { return NumberExtension::ConvertTo000Number(input); }

}  // namespace IntExtension

}  // namespace boltara
