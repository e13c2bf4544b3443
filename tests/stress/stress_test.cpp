/*
 * Supplies what the stress tests share: run length and first seed from the environment,
 * replacement assets, a date with its save, and two checks on the running game. The two set-up
 * methods only change fixture state such as the options and clock, so they must come before the
 * start that is to use them. The checks need a game that is already running.
 */
#include "stress/stress_test.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/core/strings.h"
#include "stress/way_out.h"

namespace boltara {
namespace {

// Three slabs whose centres lie 1.3 apart, each with three places on its front, nine in all.
constexpr const char* kSmallLevel = R"({"colors":2,"view":[0,0],"parts":[
"top: box 4,1,.4 at 0,1.3,0", "middle: box 4,1,.4", "bottom: box 4,1,.4 at 0,-1.3,0"],
"placed":{"top":"-1.3,1.3,-.2 front; 0,1.3,-.2 front; 1.3,1.3,-.2 front",
"middle":"-1.3,0,-.2 front; 0,0,-.2 front; 1.3,0,-.2 front",
"bottom":"-1.3,-1.3,-.2 front; 0,-1.3,-.2 front; 1.3,-1.3,-.2 front"}})";
constexpr int kSmallLevels = 60;
constexpr int kLevelsPerHardOne = 5;

// The second day of the events' cycle: the key collection, duck race, pinata party and magic
// cauldron run, and it is early in a month of the season pass.
const DateTime kEveryEventDay(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc);
constexpr int kPastEveryUnlock = 50;
constexpr const char* kWinStreakKey = "scriptable_wtk";
constexpr const char* kWinStreakDays =
    R"({"IsEnable":true,"LevelUnlock":21,"ScheduleEvents":[{"startDate":0,"endDate":6}]})";

// An unset variable gives a null pointer, from which a string_view must not be built.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string SmallLevelId(int number) { return fmt::format("small_{}", number); }

}  // namespace

bool IsLongForm() { return Environment("BOLTARA_STRESS") == "long"; }

int FirstSeed() { return Parse<int>(Environment("BOLTARA_STRESS_SEED")).value_or(1); }

void StressTest::UseSmallLevels() {
  const std::string databaseFile = "config/LevelDatabase.json";
  // The copy comes first, since all later reads and writes go to it and leave the shipped folder
  // unchanged.
  _assets.CopyFrom(BOLTARA_ASSETS_DIR);
  const Json shipped = Json::Parse(ReadFile(_assets.PathOf(databaseFile)).value());
  Json levels = Json::Array({shipped["levels"].Items().at(0)});
  const std::string icon = ReadFile(_assets.PathOf("art/levels/first_steps.png")).value();
  for (int number = 2; number <= kSmallLevels; ++number) {
    _assets.Write("levels/" + SmallLevelId(number) + ".json", kSmallLevel);
    _assets.Write("art/levels/" + SmallLevelId(number) + ".png", icon);
    // Levels 5, 10 and so on up to 60 are the hard ones.
    levels.Push(
        Json::Object({{"id", SmallLevelId(number)}, {"isHard", number % kLevelsPerHardOne == 0}}));
  }
  // Only the last level loops: small_60, a hard one, as 60 % 5 is 0.
  const Json loop = Json::Array({levels.Items().back()});
  _assets.Write(databaseFile, Json::Object({{"levels", levels}, {"loopLevelsModel", loop}}).Dump());
  options.assetsFolder = _assets.Path();
}

Json StressTest::LiveOnEveryEventDay() {
  now = kEveryEventDay;
  withEvents = true;
  withSales = true;
  // Level 50 is past the win streak's own unlock at 21.
  return Json::Object({{"level", kPastEveryUnlock}, {kWinStreakKey, kWinStreakDays}});
}

void StressTest::FindWayOut() {
  if (WayOut(*driver).Find()) return;
  Json look = Look();
  look.Erase("board");
  throw std::runtime_error("A player cannot leave this: " + look.Dump());
}

void StressTest::ExpectNoErrorsBut(std::initializer_list<std::string_view> expected) {
  for (const std::string& error : TakeErrors()) {
    const auto isInLine = [&](std::string_view text) { return error.contains(text); };
    // A failure here does not end the test, so every unexpected line gets reported.
    if (!std::ranges::any_of(expected, isInLine)) ADD_FAILURE() << "Unexpected error: " << error;
  }
}

}  // namespace boltara
