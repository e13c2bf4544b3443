#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/level/level.h"
#include "contracts/boosters.h"
#include "contracts/coins.h"
#include "contracts/level_data.h"
#include "devtools/console/options_console.h"
#include "devtools/creative/cheat_creative.h"
#include "devtools/creative/creative_marks.h"
#include "devtools/dev_scene/dev_scene_auto_play.h"
#include "devtools/dev_scene/pla_data_exporter.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "flows/game_test.h"
#include "ui/app.h"

namespace boltara {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class DevToolsTest : public GameTest {
 protected:
  void OpenDevScene(int level) {
    Do("scene", Json::Object({{"name", DevSceneAutoPlay::kScene}, {"from", level}, {"to", level}}));
    WaitUntil("the level", [&] { return Look()["state"] == "Playing"; });
  }
};

TEST_F(DevToolsTest, TheDeveloperSceneHasPlentyAndExportsItsScrews) {
  Boot(Json::Object({{"level", "12"}}));
  OpenDevScene(3);
  EXPECT_FALSE(Scenes::IsLoaded("Menu"));
  EXPECT_TRUE(Scenes::IsLoaded(DevSceneAutoPlay::kStatScene));
  ICoinService& coins = ICoinService::Service();
  EXPECT_EQ(coins.GetCoin(), 999999999);
  EXPECT_TRUE(coins.CheckCoinEnoughAndConsume(999999999, "test"));
  coins.SetCoin(5);
  EXPECT_EQ(coins.GetCoin(), 999999999);
  EXPECT_TRUE(coins.IsFirstTimeCoinChange());
  for (const eBoosterType type :
       {eBoosterType::Drill, eBoosterType::Hammer, eBoosterType::Magnet}) {
    EXPECT_EQ(IBoosterPersistentData::Service().GetBoosterAmount(type), 100);
  }

  auto* exporter = Scenes::Find<PlaDataExporter>();
  ASSERT_TRUE(exporter);
  exporter->exportDirectory = data.Path();
  Tap(PlaDataExporter::kButton);
  Wait(0.5);
  const Level* level = Scenes::Find<Level>();
  const std::filesystem::path file =
      std::filesystem::path(data.Path()) / (level->GetNode().Name() + ".json");
  const Json exported = Json::Parse(ReadFile(file));
  ASSERT_EQ(exported["screws"].Items().size(), level->Screws().size());
  const Json& first = exported["screws"].Items().front();
  EXPECT_EQ(first.Dump().substr(0, 17), R"({"position":{"x":)");
  EXPECT_TRUE(first["rotation"].Contains("z"));
  EXPECT_EQ(Logged("PlaData exported to: "), 1);

  Tap(ButtonReloadScene::kButton);
  Wait(1);
  WaitUntil("the level again", [&] { return Look()["state"] == "Playing"; });
  EXPECT_EQ(ICoinService::Service().GetCoin(), 999999999);
  EXPECT_EQ(Scenes::FindAll<DevSceneAutoPlay>().size(), 1);

  // Once the scene has gone, the player's own coins serve again.
  Do("scene", Json::Object({{"name", "AutoCheckLevel"}, {"from", 1}, {"to", 1}}));
  WaitUntil("the check", [&] { return Logged("Level can win") == 1; }, 60);
  EXPECT_EQ(ICoinService::Service().GetCoin(), 100);
}

TEST_F(DevToolsTest, ALevelNameStaysOneComponentOfThePath) {
  const std::pair<const char*, const char*> kCases[] = {
      {"castle", "castle"}, {"../../etc/x", ".._.._etc_x"}, {"a\\b", "a_b"}, {"", "Level"},
      {"..", "Level"},      {"line\nbreak", "line_break"},
  };
  for (const auto& [name, file] : kCases) EXPECT_EQ(PlaDataExporter::FileNameOf(name), file);
  EXPECT_EQ(PlaDataExporter::ToJsonText({}), R"({"screws":[]})");
}

TEST_F(DevToolsTest, TheUiSwitchHidesAndRestoresAndTheBackgroundStays) {
  Boot(Json::Object({{"level", "2"}}));
  WaitForPlay();
  EXPECT_TRUE(HasButton("btnPause"));
  CheatCreative::ToggleUI();
  Wait(0.2);
  EXPECT_FALSE(HasButton("btnPause"));
  CheatCreative::ToggleUI();
  Wait(0.2);
  EXPECT_TRUE(HasButton("btnPause"));

  // Any picture will do: the screen's own.
  const std::string picture = data.Path() + "/back.png";
  Do("screenshot", Json::Object({{"path", picture}}));
  const auto backgroundSprite = [] {
    return Scenes::Find<GameBackground>()->GetNode().Get<Image>()->GetSprite().Name();
  };
  const std::string own = backgroundSprite();
  CanvasCheat::Show();
  WaitForPopup("PopupCheat");
  for (const std::string& typed :
       {std::string("\"/no/such/file.png\""), data.Path() + "/prefs.db", std::string("\"\"")}) {
    Tap(CheatLoadBg::kField);
    Do("type", Json::Object({{"text", typed}}));
    Tap(CheatLoadBg::kButton);
    Wait(0.6);
    Tap(CheatLoadBg::kField);
    Do("type", Json::Object({{"text", std::string(typed.size(), '\b')}}));
    EXPECT_EQ(backgroundSprite(), own) << typed;
  }
  TakeErrors();
  Tap(CheatLoadBg::kField);
  Do("type", Json::Object({{"text", "\"" + picture + "\""}}));
  Tap(CheatLoadBg::kButton);
  Wait(0.6);
  const std::string loaded = backgroundSprite();
  EXPECT_NE(loaded, own);

  Tap("btnCloseCheat");
  ILevelPersistentDataService::Service().SetLevel(3);
  App::Play();
  Wait(1);
  WaitForPlay();
  EXPECT_EQ(backgroundSprite(), loaded);
  EXPECT_EQ(CheatLoadBg::PathOf("\""), "\"");
  EXPECT_EQ(CheatLoadBg::PathOf("'a b'"), "a b");
}

TEST_F(DevToolsTest, AScreenshotIsFourTimesTheScreenAndLacksThePanel) {
  Boot(Json::Object({{"level", "2"}, {"CheatActive", "true"}}));
  WaitForPlay();
  OptionsConsole::TryGet()->Init();
  Tap("btnOptionsConsole");
  WaitForPopup("PopupOptionsConsole");
  Wait(1);
  OptionsConsole::TryGet()->Find("_Main_", "Creative")->press();
  OptionsConsole::TryGet()->Find("Creative", "SaveScreenshot")->press();
  WaitUntil("the screenshot", [&] { return Logged("Screenshot saved to ") == 1; });
  EXPECT_FALSE(HasPopup("PopupOptionsConsole"));
  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    if (entry.path().filename().string().starts_with("Screenshot_")) shots.push_back(entry.path());
  }
  ASSERT_EQ(shots.size(), 1);
  EXPECT_EQ(shots[0].filename().string().size(),
            std::string("Screenshot_2026-03-07_10-00-00.png").size());
  // A PNG's header gives its width and height, big-endian, from the sixteenth byte.
  const std::string png = ReadFile(shots[0]);
  ASSERT_GT(png.size(), 24);
  const auto number = [&](int at) {
    int value = 0;
    for (int i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(png[at + i]);
    return value;
  };
  EXPECT_EQ(number(16), 4 * 1080);
  EXPECT_EQ(number(20), 4 * 2340);
}

}  // namespace
}  // namespace boltara
