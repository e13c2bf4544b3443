/*
 * Pins down how the console reads typed text and how the overlays write numbers. Option lists are
 * built with setters that record what reaches them, so a refused text shows up as a missing
 * record. The rest covers level ranges, stepping through choices, change notices and the exact
 * label texts, and needs no level.
 */
#include <limits>
#include <optional>
#include <utility>

#include "contracts/board_colors.h"
#include "devtools/console/base_cheat.h"
#include "devtools/console/console_rows.h"
#include "devtools/console/containers/cheat_play.h"
#include "devtools/overlays/stat_labels.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using Range = std::optional<std::pair<int, int>>;

TEST(ConsoleEntriesTest, ALevelRangeIsTwoWholeNumbersJoinedByADash) {
  // The first two numbers count and a third is dropped. Their order stays as typed, so 9-2 gives 9
  // and 2. A leading dash leaves no first number.
  const std::pair<const char*, Range> kCases[] = {
      {"120-150", std::pair(120, 150)},
      {"1-3-9", std::pair(1, 3)},
      {"9-2", std::pair(9, 2)},
      {"abc", std::nullopt},
      {"5", std::nullopt},
      {"1-", std::nullopt},
      {"-3-5", std::nullopt},
      {" 1-3", std::nullopt},
      {"1.5-3", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, range] : kCases) {
    EXPECT_EQ(CheatAutoTest::ParseRange(text), range) << text;
  }
}

TEST(ConsoleEntriesTest, AFieldAppliesOnlyTextOfItsKind) {
  std::vector<double> numbers;
  std::vector<int> integers;
  std::vector<bool> flags;
  std::vector<eColorType> colors;
  const auto entries =
      OptionList("Test")
          .Number(
              "n", [] { return 0.0; }, [&](double v) { numbers.push_back(v); })
          .Integer(
              "i", [] { return 0; }, [&](int v) { integers.push_back(v); })
          .Bool(
              "b", [] { return false; }, [&](bool v) { flags.push_back(v); })
          .Enumeration<eColorType>(
              "e", [] { return eColorType::Red; }, [&](eColorType v) { colors.push_back(v); })
          .Take();
  // All four fields get the same texts; the lists checked below tell which ones reached a setter.
  for (const char* text : {"12.9", "-40", "abc", "inf", "nan", "1e400", "", "3 "}) {
    entries[0].write(text);
    entries[1].write(text);
    entries[2].write(text);
    entries[3].write(text);
  }
  entries[1].write("25");
  entries[2].write("true");
  entries[3].write("Blue");
  EXPECT_EQ(numbers, (std::vector<double>{12.9, -40}));
  // 12.9 is refused here rather than cut to 12, unlike in WholeNumber.
  EXPECT_EQ(integers, (std::vector<int>{-40, 25}));
  EXPECT_EQ(flags, (std::vector<bool>{true}));
  EXPECT_EQ(colors, (std::vector<eColorType>{eColorType::Blue}));
  EXPECT_EQ(WholeNumber(12.9), 12);
  EXPECT_EQ(WholeNumber(-3.7), -3);
  // Converting a double beyond the int range is undefined in C++, so the value must be clamped
  // first.
  EXPECT_EQ(WholeNumber(1e20), std::numeric_limits<int>::max());
}

TEST(ConsoleEntriesTest, ATapOnASwitchOrAChoiceMovesOn) {
  const auto entries = OptionList("Test")
                           .Bool(
                               "b", [] { return false; }, [](bool) {})
                           .Enumeration<eColorType>(
                               "e", [] { return eColorType::Red; }, [](eColorType) {})
                           .Take();
  // The next value follows from the text passed in. The getter, which says false throughout, plays
  // no part.
  EXPECT_EQ(NextValue(entries[0], "false"), "true");
  EXPECT_EQ(NextValue(entries[0], "true"), "false");
  const auto& choices = entries[1].choices;
  EXPECT_EQ(NextValue(entries[1], choices.front()), choices[1]);
  EXPECT_EQ(NextValue(entries[1], choices.back()), choices.front());
}

class Counter final : public BaseCheat {
 public:
  bool Set(int value) { return SetField(field, value, "field"); }
  int field = 0;
};

TEST(ConsoleEntriesTest, AContainerReportsOnlyNewValues) {
  Counter counter;
  Object owner;
  int notices = 0;
  counter.PropertyChanged.Subscribe(owner, [&](const std::string& name) {
    EXPECT_EQ(name, "field");
    ++notices;
  });
  // 0 is already the field's value, so no notice goes out.
  EXPECT_FALSE(counter.Set(0));
  EXPECT_TRUE(counter.Set(3));
  EXPECT_FALSE(counter.Set(3));
  EXPECT_EQ(notices, 1);
}

TEST(ConsoleEntriesTest, TheOverlayTexts) {
  // 0.125 is an exact tie in binary and must go up to 0.13; rounding ties to even would give 0.12.
  EXPECT_EQ(stat_text::Dda(0.35f, {{"WinRate", 0.125f}, {"Booster", 1}}),
            "Diff: 0.35\nWinRate: 0.13\nBooster: 1.00\n");
  EXPECT_EQ(stat_text::LevelDifficult(1), "Difficult:\n1.00");
  EXPECT_EQ(stat_text::LevelDifficult(0.456f), "Difficult:\n0.46");
  EXPECT_EQ(stat_text::LevelProgress(0), "Progress:\n0%");
  // Cut, not rounded, so a level that is almost done does not show 100%.
  EXPECT_EQ(stat_text::LevelProgress(0.999f), "Progress:\n99%");
  EXPECT_EQ(stat_text::LevelProgress(1), "Progress:\n100%");
  EXPECT_EQ(stat_text::DovezPoint({}), "");
  // Blue comes out before Red although it was given second.
  EXPECT_EQ(stat_text::DovezPoint({{eColorType::Red, 12}, {eColorType::Blue, 3.5f}}),
            "Blue: 3.5\nRed: 12\n");
}

}  // namespace
}  // namespace boltara
