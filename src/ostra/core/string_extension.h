#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_name.h"

namespace boltara::ostra::StringExtension {

// "RewardedVideo" becomes "rewarded_video".
std::string PascalCaseToSnakeCase(std::string_view text);
// The same in one pass.
std::string PascalCaseToSnakeCaseOptimized(std::string_view text);
// "adService" becomes "Ad Service".
std::string CamelCaseToWords(std::string_view text);

template <DescribedEnum Enum>
std::string EnumToSnakeCase(Enum value) {
  return PascalCaseToSnakeCase(EnumName(value));
}

}  // namespace boltara::ostra::StringExtension
