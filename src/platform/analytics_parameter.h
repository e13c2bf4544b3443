/*
 * Carries one named value: a text, a whole number or a fraction.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace boltara {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

}  // namespace boltara
