#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boltara::DuckRace {

// Names for the race's rivals that look like real players' from eleven countries: a given name and
// a family name of one country, which is chosen first, evenly. Names may repeat within a race.
namespace NameGenerator {

std::vector<std::string> GenerateRandomName(int count);
std::string GetRandomInDictionary();
// Empty, with an error in the log, for a country that the table lacks.
std::string GenerateRandomName(std::string_view country);

struct Names {
  std::vector<std::string> given, family;
};
// In the table's order.
const std::vector<std::pair<std::string, Names>>& NamesByCountry();

}  // namespace NameGenerator
}  // namespace boltara::DuckRace
