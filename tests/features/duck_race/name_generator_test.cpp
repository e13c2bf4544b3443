/*
 * Checks the name generator against its own table. The first test pins the table itself: the order
 * of its entries, the list sizes, the spelling totals. The second relies on that order and takes
 * generated names apart again with the two helpers, which look for a given name and a family name
 * from the same entry. The names are random, so the test checks where they come from and not which
 * ones appear.
 */
#include <algorithm>
#include <set>

#include "features/duck_race/name_generator.h"
#include "support/engine_test.h"

namespace boltara::DuckRace {
namespace {

using NameGeneratorTest = EngineTest;

// Tries the given names as prefixes instead of cutting at the first space, because a name in the
// table may hold a space itself. When the rest is no family name the search goes on, as another
// given name may still fit.
bool IsOfCountry(const std::string& name, const NameGenerator::Names& names) {
  for (const std::string& given : names.given) {
    if (!name.starts_with(given + " ")) continue;
    const std::string family = name.substr(given.size() + 1);
    if (std::ranges::count(names.family, family) > 0) return true;
  }
  return false;
}

bool IsOfAnyCountry(const std::string& name) {
  return std::ranges::any_of(NameGenerator::NamesByCountry(),
                             [&](const auto& entry) { return IsOfCountry(name, entry.second); });
}

// The length of a UTF-8 text in letters.
size_t Letters(const std::string& text) {
  // Bytes of the form 10xxxxxx continue a letter and are not counted: "Türkiye" has 8 bytes but 7
  // letters, since its ü takes two.
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

TEST_F(NameGeneratorTest, TheTableHoldsElevenCountriesOfTwentyAndTwentyNames) {
  const auto& table = NameGenerator::NamesByCountry();
  const std::vector<std::string> countries{"India",       "Brazil", "Indonesia", "Mexico",
                                           "Türkiye",     "US",     "Egypt",     "Pakistan",
                                           "Philippines", "Japan",  "Korea"};
  ASSERT_EQ(table.size(), countries.size());
  int accented = 0, spaced = 0, joined = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& [country, names] = table[i];
    EXPECT_EQ(country, countries[i]);
    EXPECT_EQ(names.given.size(), 20u) << country;
    EXPECT_EQ(names.family.size(), 20u) << country;
    for (const auto* list : {&names.given, &names.family}) {
      for (const std::string& name : *list) {
        EXPECT_TRUE(Letters(name) >= 2 && Letters(name) <= 10) << name;
        // More bytes than letters means that the name has a letter outside ASCII.
        accented += Letters(name) != name.size();
        spaced += name.contains(' ');
        joined += name.contains('-') || name.contains('\'');
      }
    }
  }
  // Exact totals, so a dropped accent or an added hyphen fails here although sizes and lengths
  // still fit.
  EXPECT_EQ(accented, 34);
  EXPECT_EQ(spaced, 1);
  EXPECT_EQ(joined, 1);
}

TEST_F(NameGeneratorTest, NamesComeFromOneCountryAndEveryCountryComesUp) {
  EXPECT_TRUE(NameGenerator::GenerateRandomName(0).empty());
  std::set<std::string> seen;
  // If the eleven countries are equally likely, 400 names miss a given one with a chance of
  // (10/11)^400, about 3 in 10^17.
  for (const std::string& name : NameGenerator::GenerateRandomName(400)) {
    EXPECT_TRUE(IsOfAnyCountry(name)) << name;
    for (const auto& [country, names] : NameGenerator::NamesByCountry()) {
      // A name that fits several countries counts for every one of them.
      if (IsOfCountry(name, names)) seen.insert(country);
    }
  }
  EXPECT_EQ(seen.size(), 11u);

  // Index 9 is Japan by the order which the first test pins.
  const auto& japan = NameGenerator::NamesByCountry()[9].second;
  EXPECT_TRUE(IsOfCountry(NameGenerator::GenerateRandomName(std::string_view("Japan")), japan));
  EXPECT_EQ(NameGenerator::GenerateRandomName(std::string_view("France")), "");
  // The unknown country is the one call here that logs an error.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Country not found!"});
}

}  // namespace
}  // namespace boltara::DuckRace
