/*
 * Checks how typed values pass through the preference store, which keeps them as text, and what
 * comes back when the stored text does not fit the type. The tests write through one object, or
 * straight into the store, and read through another, so nothing may rest on a value that one
 * instance remembers.
 */
#include <cstdint>
#include <limits>

#include "framework/prefs/save_data.h"
#include "framework/prefs/saved_count.h"
#include "framework/prefs/vprefs_suffixes.h"
#include "support/engine_test.h"

namespace boltara {

namespace {

enum class Tool { Drill = 1 };
BOOST_DESCRIBE_ENUM(Tool, Drill)

struct Progress {
  int score = 3;
  std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(Progress, (), (score, claimed))

using PrefsTest = EngineTest;

TEST_F(PrefsTest, EveryWriteStoresTextAndNotifies) {
  PrefsFloat coin("coin", 100);
  std::vector<float> heard;
  coin.RegisterOnValueChange(owner, [&](float value) { heard.push_back(value); });
  EXPECT_EQ(coin.Value(), 100);
  EXPECT_FALSE(coin.HasKey());
  coin.SetValue(110);
  // Writes the same value again: listeners hear each write, not just each change.
  coin.SetValue(110);
  EXPECT_EQ(Preferences().GetString("coin"), "110.0");
  EXPECT_EQ(heard, (std::vector<float>{110, 110}));
}

TEST_F(PrefsTest, EachInstanceFollowsWhatAnotherWrites) {
  PrefsInt first("n", -1), second("n", -1);
  first.SetValue(1);
  EXPECT_EQ(second.Value(), 1);
  second.Delete();
  EXPECT_EQ(second.Value(), -1);
  first.SetValue(2);
  EXPECT_EQ(second.Value(), 2);
  // Goes past both instances, which must still notice that the stored text is now 3.
  Preferences().SetString("n", "3");
  EXPECT_EQ(first.Value(), 3);
  EXPECT_EQ(second.Value(), 3);
}

TEST_F(PrefsTest, UnreadableTextGivesTheDefaultAndOneLine) {
  int lines = 0;
  for (const char* bad : {"null", "{", "[1]", R"({"score":"x"})"}) {
    Preferences().SetString("record", bad);
    const VPrefs<Progress> pref("record", {.score = 9});
    // Reads twice, 9 + 9 = 18, while the log below grows by a single line: one instance reports
    // the same bad text once. The bad text itself stays in the store.
    EXPECT_EQ(pref.Value().score + pref.Value().score, 18) << bad;
    EXPECT_EQ(Logged(R"("record" as)"), ++lines);
    EXPECT_EQ(Preferences().GetString("record"), bad);
  }
}

TEST_F(PrefsTest, ANumberStoredAsANumberIsRead) {
  Preferences().SetInt("level", 10);
  Preferences().SetFloat("coin", 250.5f);
  EXPECT_EQ(PrefsInt("level", 1).Value(), 10);
  EXPECT_EQ(PrefsFloat("coin", 100).Value(), 250.5f);
  EXPECT_EQ(Logged("Cannot read"), 0);
}

// Whatever a save holds where a count belongs, it reads as a count that the game could have made;
// a count is written as the number that it replaces, and adds up without passing either end.
TEST_F(PrefsTest, ACountReadsAsTheGameCouldHaveMadeIt) {
  const struct {
    const char* stored;
    int count;
  } cases[] = {{"7", 7},
               {"-10", 0},
               {"-50.0", 0},
               {"12.7", 12},
               {"9999999", kMaxCount},
               {"9223372036854775807", kMaxCount},
               {"-9223372036854775808", 0},
               {"1e300", kMaxCount},
               {"-1e300", 0},
               {"\"12\"", 5},
               {"true", 5},
               {"NaN", 5},
               {"", 5}};
  // Numbers lose their fraction (12.7 gives 12) and are held between 0 and kMaxCount, even when
  // they are too large for an integer. What is not a number, the quoted "12" included, gives the
  // default of 5.
  for (const auto& c : cases) {
    Preferences().SetString("n", c.stored);
    EXPECT_EQ(VPrefs<SavedCount>("n", 5).Value(), c.count) << c.stored;
    EXPECT_EQ(VPrefs<SavedCoins>("n", 5).Value(), c.count) << c.stored;
  }
  VPrefs<SavedCount>("lives").SetValue(8);
  VPrefs<SavedCoins>("coin").SetValue(150);
  EXPECT_EQ(Preferences().GetString("lives"), "8");
  EXPECT_EQ(Preferences().GetString("coin"), "150.0");

  // Adding this to 3 would overflow 64 bits, so the sum has to be limited without being formed
  // first.
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(AddToCount(kMaxCount, 1), kMaxCount);
  EXPECT_EQ(AddToCount(kMaxCount - 50, 50), kMaxCount);
  EXPECT_EQ(AddToCount(kMaxCount, -50), kMaxCount - 50);
  // The -10 counts as 0 before the addition, so the result is 1 and not -9.
  EXPECT_EQ(AddToCount(-10, 1), 1) << "from what the save reads as";
  EXPECT_EQ(AddToCount(3, -kMost), 0);
  EXPECT_EQ(AddToCount(3, kMost), kMaxCount);
}

TEST_F(PrefsTest, SuffixesMakeOneKeyEach) {
  VPrefsSuffixes<Tool, int> amounts("amount", 2);
  amounts.SetValue(Tool::Drill, 5);
  // 7 has no name in the enum, so the number itself ends the key: amount_7.
  amounts.SetValue(Tool(7), 6);
  VPrefsSuffixes<std::string, bool>("seen").SetValue("shop", true);
  EXPECT_EQ(Preferences().AsJson().Dump(),
            R"({"amount_7":"6","amount_Drill":"5","seen_shop":"true"})");
  EXPECT_EQ(amounts.GetValue(Tool::Drill), 5);
  EXPECT_EQ(amounts.GetValue(Tool(8)), 2);
}

TEST_F(PrefsTest, SaveDataWritesOnlyWhenSaved) {
  SaveData<Progress> data("Progress");
  data.Save();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"SaveData not initialized"});
  data.Init();
  // Neither the refused save nor Init has written anything.
  EXPECT_FALSE(Preferences().HasKey("Progress"));
  data.RuntimeValue().claimed = {4};
  data.Save();
  // This change is never saved, so the second Init drops it and brings back the score of 3 with
  // the claimed 4.
  data.RuntimeValue().score = 0;
  data.Init();
  EXPECT_EQ(ToJsonText(data.RuntimeValue()), R"({"score":3,"claimed":[4]})");
}

}  // namespace

}  // namespace boltara
