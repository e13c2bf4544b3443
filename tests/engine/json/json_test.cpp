/*
 * Sends described structs through JSON text and back and checks the errors for bad input.
 * Boost.Describe supplies the member lists, and a failure carries the path of the member it was
 * found in. Limits beyond the types come from CheckLimits overloads, picked by type and applied by
 * CheckWithinLimits.
 */
#include "engine/core/date_time.h"
#include "engine/json/json_limits.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

// The values differ from the positions, so Pear written as 5 shows that the value is stored.
enum class Fruit { Apple = 2, Pear = 5 };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

struct Crate {
  Fruit fruit = Fruit::Apple;
  int count = 7;
};
BOOST_DESCRIBE_STRUCT(Crate, (), (fruit, count))

struct Stall : Crate {
  std::string name = "corner";
  std::vector<Crate> crates;
  std::map<Fruit, float> prices;
  std::optional<Crate> spare;
  std::vector<bool> open;
  std::set<int> days;
  Vec2 place;
  Rgba awning;
  DateTime since;
};
// Naming Crate as a base brings in fruit and count, which are written ahead of these members.
BOOST_DESCRIBE_STRUCT(Stall, (Crate),
                      (name, crates, prices, spare, open, days, place, awning, since))

// What a stall can use, beyond the types.
void CheckLimits(const Crate& crate) { limits::AtLeast("count", crate.count, 0); }
void CheckLimits(const std::vector<Crate>& crates) { limits::AtMostItems("", crates.size(), 3); }

// The result is empty when the text reads without a JsonError.
std::string ErrorOf(std::string_view text) {
  try {
    FromJsonText<Stall>(text);
  } catch (const JsonError& error) {
    return error.what();
  }
  return "";
}

TEST(Json, WritesScalarsInTheStoredForm) {
  // Floats take the fewest digits that read back the same, and whole ones keep a .0.
  EXPECT_EQ(ToJsonText(std::vector{100.0f, 0.1f, -2.5f, 1e30f}), "[100.0,0.1,-2.5,1e+30]");
  EXPECT_EQ(ToJsonText(Fruit::Pear), "5");
  EXPECT_EQ(ToJsonText(std::string("é\"\\\n")), R"("é\"\\\n")");
  // A lone 0xff is not valid UTF-8 and comes back as the replacement character.
  EXPECT_EQ(FromJsonText<std::string>(ToJsonText(std::string("a\xff"))), "a\uFFFD");
  EXPECT_TRUE(std::isnan(FromJsonText<float>(ToJsonText(NAN))));
}

TEST(Json, RecordsRoundTrip) {
  // Must be exactly what the writer produces, since whole texts are compared: an enum is a number
  // as a value but a name as a map key.
  const std::string text =
      R"({"fruit":5,"count":1,"name":"n","crates":[{"fruit":2,"count":3}],"prices":{"Pear":0.3},)"
      R"("spare":null,"open":[true,false],"days":[1,4],"place":[1.0,2.5],)"
      R"("awning":[1.0,0.0,0.0,1.0],"since":"2026-03-07T10:00:00.25Z"})";
  EXPECT_EQ(ToJsonText(FromJsonText<Stall>(text)), text);
}

TEST(Json, ReadsNamesAndToleratesOlderRecords) {
  // An unknown member is skipped, a null list is accepted, and an absent member such as name keeps
  // its default.
  const auto stall =
      FromJsonText<Stall>(R"({"fruit":"Pear","gone":1,"crates":null,"awning":"#f00"})");
  EXPECT_EQ(stall.fruit, Fruit::Pear);
  EXPECT_EQ(stall.name, "corner");
  EXPECT_EQ(stall.awning, Rgba::Hex(0xff0000));
}

TEST(Json, ErrorsNameTheMember) {
  EXPECT_EQ(ErrorOf(R"({"crates":[{},{"count":1.5}]})"),
            "crates[1].count: expected a whole number");
  // Three billion is beyond a 32-bit int, which ends at 2147483647.
  EXPECT_EQ(ErrorOf(R"({"count":3000000000})"), "count: the number is out of range");
  EXPECT_EQ(ErrorOf("null"), "expected an object");
  // The depth limit must act before recursion can use up the stack.
  EXPECT_EQ(ErrorOf(std::string(100'000, '[')), "nested too deeply");
  for (const char* bad : {"", "{", "{} x", R"({"fruit":"Plum"})"})
    EXPECT_NE(ErrorOf(bad), "") << bad;
}

TEST(Json, LimitsAreCheckedThroughMembersItemsEntriesAndBases) {
  // The lower limit is inclusive, as the first case passes with a count of 0. Paths name the
  // member but not the base it comes from.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"crates":[{"count":0},{}],"prices":{"Pear":0.5},"place":[1,2]})", ""},
      {R"({"count":-1})", "count: expected 0 or more, not -1"},
      {R"({"crates":[{},{"count":-2}]})", "crates[1].count: expected 0 or more, not -2"},
      {R"({"crates":[{},{},{},{}]})", "crates: expected at most 3 items, not 4"},
      {R"({"spare":{"count":-3}})", "spare.count: expected 0 or more, not -3"},
      {R"({"prices":{"Pear":"NaN"}})", "prices.Pear: expected a finite number"},
      {R"({"place":[1,"-Infinity"]})", "place: expected a finite number"},
      {R"({"awning":[0,0,"NaN",1]})", "awning: expected a finite number"},
  };
  for (const auto& c : cases) {
    std::string error;
    try {
      CheckWithinLimits(FromJsonText<Stall>(c.text));
    } catch (const JsonError& refused) {
      error = refused.what();
    }
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Json, MergePatchMergesRemovesAndReplaces) {
  Json json = Json::Parse(R"({"a":{"b":1,"c":2},"list":[1,2],"n":3})");
  json.MergePatch(Json::Parse(R"({"a":{"b":null,"d":4},"list":[9],"n":{"x":1,"y":null}})"));
  // Null removes b, c stays and d is added; the list is replaced whole, and the null y is dropped
  // even though n was a number before.
  EXPECT_EQ(json.Dump(), R"({"a":{"c":2,"d":4},"list":[9],"n":{"x":1}})");
}

}  // namespace
}  // namespace boltara
