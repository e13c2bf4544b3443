#include <algorithm>
#include <filesystem>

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

}  // namespace
}  // namespace boltara
