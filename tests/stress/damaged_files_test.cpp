#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/assets/files.h"
#include "stress/stress_test.h"

namespace boltara {
namespace {

// Every configuration file cut off halfway, as a broken download or a full disk leaves it: the
// game either plays on without it, or stops and names it. It never hangs on the loading screen.
class DamagedFilesStress : public StressTest {
 protected:
  void SetUp() override {
    _assets.CopyFrom(BOLTARA_ASSETS_DIR);
    options.assetsFolder = _assets.Path();
    withEvents = true;
    // Inside a window of the timed events, so that their files are read too.
    now = DateTime{2025, 4, 2, 11, 30, 0, DateTimeKind::Utc};
  }

  std::vector<std::string> ConfigFiles() const {
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(_assets.PathOf("config"))) {
      if (entry.path().extension() == ".json") {
        files.push_back(std::filesystem::relative(entry.path(), _assets.Path()).string());
      }
    }
    std::ranges::sort(files);
    return files;
  }

  bool StopsNaming(const std::string& file) {
    const Json look = Look();
    return std::ranges::any_of(look["texts"].Items(),
                               [&](const Json& text) { return text["text"] == file; });
  }

  // Starts the player, plays on to a board, and says whether the game stopped over the file.
  bool Stopped(const std::string& file, const Json& prefs) {
    Start(prefs);
    Wait(12);
    if (StopsNaming(file)) return true;
    if (Look()["scene"] == "Menu") {
      FindWayOut();
      Tap("btnPlay");
      Wait(8);
      if (StopsNaming(file)) return true;
    }
    EXPECT_EQ(Look()["state"], "Playing") << file << " left the game neither playing nor stopped";
    return false;
  }

  TempFolder _assets;
};

TEST_F(DamagedFilesStress, ACutOffFileStopsTheGameWithItsNameOrIsDoneWithout) {
  std::vector<std::string> files = ConfigFiles();
  ASSERT_GT(files.size(), 50u);
  if (!IsLongForm()) {
    // One for each way of reading a file: a service's start, the boot screen, an event's start,
    // a level's build, a value asset, and the remote settings.
    files = {"config/LevelDatabase.json",    "config/LoadingTips.json",
             "config/WTKConfig.json",        "config/BoltaraDatabase.json",
             "config/can_back_to_menu.json", "config/SdkSetting.json"};
  }
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string whole = ReadFile(_assets.PathOf(file)).value();
    _assets.Write(file, whole.substr(0, whole.size() / 2));
    for (const Json& prefs : {Json::Object(), Json::Object({{"level", "35"}})}) {
      EraseSave();
      if (Stopped(file, prefs)) {
        // Halted: nothing moves and no touch gets through.
        const Json before = Look()["texts"];
        Do("tap", Json::Object({{"x", 540}, {"y", 1200}}));
        Wait(2);
        EXPECT_EQ(Look()["texts"], before);
        // What failed beside it in the frame of the damage no longer matters.
        EXPECT_GT(Logged(file + " is damaged"), 0);
        TakeErrors();
      } else {
        ExpectNoErrorsBut({file});
      }
    }
    _assets.Write(file, whole);
  }
}

// Files that read, but that the game cannot use: what it looks up is missing, a number is outside
// what a screen or the player's balance can take, or a list is longer than a screen shows.
TEST_F(DamagedFilesStress, AFileThatReadsButCannotBeUsedStopsTheGameWithItsName) {
  const auto replaced = [](std::string text, std::string_view from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  std::string manyRewards;
  for (int i = 0; i < 1000; ++i) manyRewards += R"({"type": "COIN", "amount": 1}, )";
  const struct {
    const char* file;
    std::function<std::string(const std::string&)> damage;
  } cases[] = {
      {"config/GameRewardConfig.json", [](auto&) { return "{}"; }},
      {"config/GameRewardConfig.json",
       [&](auto& text) { return replaced(text, R"({"type": "LIVE",)", R"({"type": "COIN",)"); }},
      {"config/IapRewardDictionary.json", [](auto&) { return "{}"; }},
      {"config/SdkSetting.json", [](auto&) { return "{}"; }},
      {"config/ColorConfig.json", [](auto&) { return R"({"objectColorConfigs": []})"; }},
      {"config/LevelDatabase.json", [](auto&) { return "{}"; }},
      {"config/DovezSkinConfig.json",
       [&](auto& text) { return replaced(text, R"("shape": "Star")", R"("shape": "None")"); }},
      {"config/DovezSkinConfig.json",
       [&](auto& text) { return replaced(text, R"("shape": "Star")", R"("shape": [1])"); }},
      {"config/NavigatorDatabase.json",
       [&](auto& text) {
         return replaced(text, R"("beforeValue": [0.6, 0.6, 1])", R"("beforeValue": [-1, -1, 1])");
       }},
      {"config/NavigatorDatabase.json",
       [&](auto& text) {
         return replaced(text, R"("duration": 0.3)", R"("duration": 2147483647)");
       }},
      {"config/NavigatorDatabase.json",
       [&](auto& text) { return replaced(text, R"("duration": 0.3)", R"("duration": "NaN")"); }},
      {"config/NavigatorDatabase.json",
       [&](auto& text) {
         return replaced(text, R"("afterValue": [1, 1, 1], "duration": 0.3)",
                         R"("afterValue": [0, 0, 0], "duration": 0.3)");
       }},
      {"config/DailyChallengeConfig.json",
       [&](auto& text) { return replaced(text, R"("amount": 50)", R"("amount": -25)"); }},
      {"config/KeyCLTConfig.json",
       [&](auto& text) { return replaced(text, R"("amount": 20)", R"("amount": -25)"); }},
      {"config/PinataPartyConfig.json",
       [&](auto& text) { return replaced(text, R"("amount": 40)", R"("amount": -10)"); }},
      {"config/DRConfig.json",
       [&](auto& text) {
         return replaced(text, R"("winRate": [75, 70, 68])", R"("winRate": [0, 70, 68])");
       }},
      {"config/DRConfig.json",
       [&](auto& text) { return replaced(text, R"("botStages": [3,)", R"("botStages": [-7,)"); }},
      {"config/BattlePassConfig.json",
       [&](auto& text) {
         return replaced(text, R"("freeReward": [)", "\"freeReward\": [" + manyRewards);
       }},
  };
  for (const auto& c : cases) {
    const std::string whole = ReadFile(_assets.PathOf(c.file)).value();
    const std::string damaged = c.damage(whole);
    SCOPED_TRACE(std::string(c.file) + ": " + damaged.substr(0, 200));
    _assets.Write(c.file, damaged);
    EraseSave();
    EXPECT_TRUE(Stopped(c.file, Json::Object({{"level", "35"}})));
    TakeErrors();
    _assets.Write(c.file, whole);
  }
}

// The loading screen can do without hints.
TEST_F(DamagedFilesStress, NoTipsLeaveTheLoadingScreenWithoutOne) {
  _assets.Write("config/LoadingTips.json", "[]");
  EXPECT_FALSE(Stopped("config/LoadingTips.json", Json::Object({{"level", "35"}})));
  ExpectNoErrorsBut({});
}

}  // namespace
}  // namespace boltara
