#include <regex>

#include "contracts/diversity.h"
#include "engine/assets/files.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

using StartUpFlow = GameTest;

TEST_F(StartUpFlow, ADamagedSaveIsReportedAndKeptAndTheGameStartsAfresh) {
  Boot(Json::Object({{"level", "3"}}));
  Stop();
  data.Write("prefs.db", "this is no database");

  // Not through Start, which writes to the save first.
  driver.emplace(options, now, LogLevel::Error);
  EXPECT_TRUE(Do("log").Dump().contains("prefs.db is damaged"));
  WaitForPlay();
  EXPECT_EQ(Look()["board"]["level"], 1);
  EXPECT_EQ(ReadFile(data.PathOf("prefs.db.damaged-1")), "this is no database");
}

// A configuration that reads as JSON but that the game cannot use is as damaged as one that does
// not read: the game stops behind the screen that names it, where it would crash or offer a Claim
// that never goes.
TEST_F(StartUpFlow, AConfigurationThatReadsButCannotBeUsedStopsTheGameWithItsName) {
  const TempFolder assets;
  assets.CopyFrom(BOLTARA_ASSETS_DIR);
  options.assetsFolder = assets.Path();
  withEvents = true;
  // The second day of a week of the daily reward, for a player of the advertising set; and a
  // weekend of the win streak.
  now = DateTime{2026, 3, 7, 10, 0, 0, DateTimeKind::Utc};
  const Json prefs = Json::Object(
      {{"level", 25},
       {"daily_reward_save_data",
        R"({"isActive": true, "lastClaimDate": "2026-03-06T00:00:00", "isClaimToday": false,
            "currentDay": 2})"},
       {"current_diversity_type", static_cast<int>(EDiversityType::ads)},
       {"scriptable_wtk",
        R"({"IsEnable":true,"LevelUnlock":21,"ScheduleEvents":[{"startDate":0,"endDate":27}]})"}});
  const Json services = Json::Object({{"attribution", Json::Object({{"campaign", "ads"}})}});
  const auto zeroed = [](const std::string& shipped) {
    return std::regex_replace(shipped, std::regex(R"re("(level|score)": \d+)re"), R"re("$1": 0)re");
  };
  const struct {
    const char* file;
    std::function<std::string(const std::string&)> spoil;
  } cases[] = {
      {"config/DailyRewardConfig.json", [](const std::string&) { return R"({"days": []})"; }},
      {"config/WTKConfig.json", zeroed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string shipped = ReadFile(assets.PathOf(c.file)).value();
    assets.Write(c.file, c.spoil(shipped));
    Stop();
    EraseSave();
    Start(prefs, services);
    WaitForText(c.file);
    EXPECT_GT(Logged(std::string(c.file) + " is damaged"), 0);
    TakeErrors();
    assets.Write(c.file, shipped);
  }
}

}  // namespace
}  // namespace boltara
