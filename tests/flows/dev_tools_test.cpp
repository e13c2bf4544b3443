/*
 * Runs the developer tools inside a booted game: the developer scene with its own coins and
 * boosters, the cheat panel and console, and the scenes that play or photograph level designs.
 * DevToolsTest starts the game and switches scene by command. CreativeToolsTest adds a copy of the
 * assets and a bundle file, because the bundle scene reads its configuration from the asset root.
 * Results are read from the scene, the services, the log and the files written to the test's data
 * folder.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/level/level.h"
#include "contracts/ads.h"
#include "contracts/boosters.h"
#include "contracts/coins.h"
#include "contracts/level_collection.h"
#include "contracts/level_data.h"
#include "contracts/monetisation.h"
#include "devtools/console/options_console.h"
#include "devtools/creative/cheat_creative.h"
#include "devtools/creative/creative_marks.h"
#include "devtools/creative/creative_tools.h"
#include "devtools/creative/level_bundle.h"
#include "devtools/creative/level_design_converter.h"
#include "devtools/dev_scene/dev_scene_auto_play.h"
#include "devtools/dev_scene/dev_scene_services.h"
#include "devtools/dev_scene/pla_data_exporter.h"
#include "devtools/ghost_mode.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "features/difficulty/dynamic_diff_permission.h"
#include "flows/game_test.h"
#include "ui/app.h"

namespace boltara {
namespace {

// Binary mode keeps the bytes as they are, which the PNG check needs. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class DevToolsTest : public GameTest {
 protected:
  // The same number for both ends of the range plays that one level. Returns once it is in play.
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
  // The level scene's difficulty takes the developer scene's word: its own curve.
  EXPECT_TRUE(
      dynamic_cast<DynamicDiffPermission_DevScene*>(Services::TryGet<IDynamicDiffPermission>()));
  ICoinService& coins = ICoinService::Service();
  EXPECT_EQ(coins.GetCoin(), 999999999);
  // Spending the whole balance succeeds and setting it to 5 changes nothing: in this scene the
  // amount is fixed.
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
  // Set before the tap, so that the export lands in the test's own folder.
  exporter->exportDirectory = data.Path();
  Tap(PlaDataExporter::kButton);
  Wait(0.5);
  const Level* level = Scenes::Find<Level>();
  const std::filesystem::path file =
      std::filesystem::path(data.Path()) / (level->GetNode().Name() + ".json");
  const Json exported = Json::Parse(ReadFile(file));
  ASSERT_EQ(exported["screws"].Items().size(), level->Screws().size());
  const Json& first = exported["screws"].Items().front();
  // Compared as text, because the order of the keys is part of the format; the 17 characters are
  // exactly the expected opening.
  EXPECT_EQ(first.Dump().substr(0, 17), R"({"position":{"x":)");
  EXPECT_TRUE(first["rotation"].Contains("z"));
  EXPECT_EQ(Logged("PlaData exported to: "), 1);

  Tap(ButtonReloadScene::kButton);
  // Lets the old level go first, as its "Playing" state would otherwise satisfy the wait at once.
  Wait(1);
  WaitUntil("the level again", [&] { return Look()["state"] == "Playing"; });
  EXPECT_EQ(ICoinService::Service().GetCoin(), 999999999);
  EXPECT_EQ(Scenes::FindAll<DevSceneAutoPlay>().size(), 1);

  // Once the scene has gone, the player's own coins serve again.
  Do("scene", Json::Object({{"name", "AutoCheckLevel"}, {"from", 1}, {"to", 1}}));
  WaitUntil("the check", [&] { return Logged("Level can win") == 1; }, 60);
  // The save names no coins, so this is the player's starting amount, untouched by the spending in
  // the developer scene.
  EXPECT_EQ(ICoinService::Service().GetCoin(), 100);
}

// The shapes of the level's file, read again, go onto the level in play; the pool keeps the first
// shape of each name. The model they come from is never in the picture.
TEST_F(DevToolsTest, TheDeveloperSceneTriesTheShapesOfTheLevelsFile) {
  Boot(Json::Object({{"level", "12"}}));
  OpenDevScene(3);
  Level* played = Scenes::Find<Level>();
  // Collects the mesh of each body directly under the container, in order, leaving out bodies that
  // have no renderer. It reads the level afresh on every call.
  const auto shapes = [&] {
    std::vector<MeshPtr> meshes;
    for (const Node* body : played->ObstacleContainer().Children()) {
      if (const auto* shown = body->Get<MeshRenderer>()) meshes.push_back(shown->mesh);
    }
    return meshes;
  };
  const std::vector<MeshPtr> own = shapes();
  // Taken before any replacement, so that the last check can show that no renderer was added, such
  // as one for the model the shapes come from.
  const std::size_t drawn = Scenes::FindAll<MeshRenderer>().size();
  Tap(DevSceneMeshes::kReplaceButton);
  const std::vector<MeshPtr> replaced = shapes();
  ASSERT_EQ(replaced.size(), own.size());
  // Meshes are compared by pointer: even a shape that looks the same must be a newly read object.
  for (std::size_t i = 0; i < own.size(); ++i) EXPECT_NE(replaced[i], own[i]) << i;
  Tap(DevSceneMeshes::kPoolButton);
  const std::vector<MeshPtr> pooled = shapes();
  EXPECT_NE(pooled, replaced);
  // A second press must find the same pooled meshes again and not make new ones.
  Tap(DevSceneMeshes::kPoolButton);
  EXPECT_EQ(shapes(), pooled);
  EXPECT_EQ(Scenes::FindAll<MeshRenderer>().size(), drawn);
}

TEST_F(DevToolsTest, ALevelNameStaysOneComponentOfThePath) {
  // Slashes, backslashes and line breaks become underscores while dots stay, so "../../etc/x"
  // turns into the single name ".._.._etc_x". An empty name or ".." cannot name a file and becomes
  // "Level".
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
  // Goes by the sprite's name, which changes when another picture is loaded.
  const auto backgroundSprite = [] {
    return Scenes::Find<GameBackground>()->GetNode().Get<Image>()->GetSprite().Name();
  };
  const std::string own = backgroundSprite();
  CanvasCheat::Show();
  WaitForPopup("PopupCheat");
  // Three entries that must leave the background alone: a file that does not exist, one that is no
  // picture, and a pair of quotes with nothing between them.
  for (const std::string& typed :
       {std::string("\"/no/such/file.png\""), data.Path() + "/prefs.db", std::string("\"\"")}) {
    Tap(CheatLoadBg::kField);
    Do("type", Json::Object({{"text", typed}}));
    Tap(CheatLoadBg::kButton);
    Wait(0.6);
    Tap(CheatLoadBg::kField);
    // One backspace for each character typed empties the field, so that the next entry is not
    // appended to this one.
    Do("type", Json::Object({{"text", std::string(typed.size(), '\b')}}));
    EXPECT_EQ(backgroundSprite(), own) << typed;
  }
  TakeErrors();
  Tap(CheatLoadBg::kField);
  // The path is typed in quotes, which have to be removed before the file is opened.
  Do("type", Json::Object({{"text", "\"" + picture + "\""}}));
  Tap(CheatLoadBg::kButton);
  Wait(0.6);
  const std::string loaded = backgroundSprite();
  EXPECT_NE(loaded, own);

  Tap("btnCloseCheat");
  // Moves on to another level, to show that the chosen picture outlasts the one it was chosen in.
  ILevelPersistentDataService::Service().SetLevel(3);
  App::Play();
  Wait(1);
  WaitForPlay();
  EXPECT_EQ(backgroundSprite(), loaded);
  // Quotes are removed only as a pair: a lone one stays, while 'a b' loses both.
  EXPECT_EQ(CheatLoadBg::PathOf("\""), "\"");
  EXPECT_EQ(CheatLoadBg::PathOf("'a b'"), "a b");
}

// The console's advanced entry opens one panel, made through the popup container the first time
// and the same one again after it was closed.
TEST_F(DevToolsTest, TheAdvancedPanelIsMadeOnceAndComesBackFromTheConsole) {
  Boot(Json::Object({{"level", "2"}, {"CheatActive", "true"}}));
  WaitForPlay();
  // Called twice in a row, so that a second panel would show up in the count below.
  CanvasCheat::CheckInstantiate();
  CanvasCheat::CheckInstantiate();
  WaitForPopup("PopupCheat");
  const PopupCheat* panel = CanvasCheat::Instance();
  ASSERT_NE(panel, nullptr);
  const auto panels = [] {
    return std::ranges::count_if(IPopupContainer::Service().ActivePopups(), [](Popup* popup) {
      return dynamic_cast<PopupCheat*>(popup) != nullptr;
    });
  };
  EXPECT_EQ(panels(), 1);
  Tap("btnCloseCheat");
  Wait(1);
  EXPECT_FALSE(HasPopup("PopupCheat"));
  // The address alone is compared: the closed panel is kept and is the one shown again later.
  EXPECT_EQ(CanvasCheat::Instance(), panel) << "kept while it lasts";

  OptionsConsole::TryGet()->Init();
  Tap("btnOptionsConsole");
  WaitForPopup("PopupOptionsConsole");
  Wait(1);
  // Goes through the console's pages: the main page's entry opens "Creative", and the entry there
  // opens the panel.
  OptionsConsole::TryGet()->Find("_Main_", "Creative")->press();
  OptionsConsole::TryGet()->Find("Creative", "AdvancedCheat")->press();
  WaitForPopup("PopupCheat");
  EXPECT_EQ(CanvasCheat::Instance(), panel);
  EXPECT_EQ(panels(), 1);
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
  // Only the length is compared, since the time in the name depends on how long the game has run
  // by then.
  EXPECT_EQ(shots[0].filename().string().size(),
            std::string("Screenshot_2026-03-07_10-00-00.png").size());
  // A PNG's header gives its width and height, big-endian, from the sixteenth byte.
  const std::string png = ReadFile(shots[0]);
  // Width takes bytes 16 to 19 and height 20 to 23, so a shorter file must stop the test before
  // they are read.
  ASSERT_GT(png.size(), 24);
  const auto number = [&](int at) {
    int value = 0;
    // Without the cast, bytes above 127 could count as negative. The width 4320 is stored as 0, 0,
    // 16, 224, and 16 * 256 + 224 gives it back.
    for (int i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(png[at + i]);
    return value;
  };
  EXPECT_EQ(number(16), 4 * 1080);
  EXPECT_EQ(number(20), 4 * 2340);
}

constexpr int kDesignLevel = 4;

class CreativeToolsTest : public DevToolsTest {
 protected:
  // Does not wait for the scene; callers wait for whatever they need from it.
  void Open(const char* scene, int from = 1, int to = 1) {
    Do("scene", Json::Object({{"name", scene}, {"from", from}, {"to", to}}));
  }
  // A bundle of one design, the first level laid out again, and the configuration naming it.
  void BootWithBundle(const std::string& config) {
    // The boot comes first, because the level collection is asked for the design's template. The
    // bundle and the configuration must both be written before the scene opens.
    Boot(Json::Object({{"level", "12"}}));
    // One with enough screws for the default colours.
    const std::string id = Services::Get<ILevelCollection>().GetLevel(kDesignLevel).levelTemplate;
    bundlePath = data.Path() + "/my levels.bundle";
    std::ofstream(bundlePath)
        << Json::Object(
               {{"format", LevelBundle::kFormat},
                {"designs",
                 Json::Object({{"cup", Json::Parse(Assets::ReadText("levels/" + id + ".json"))}})}})
               .Dump();
    // The whole asset folder is copied and the root moved to the copy, so that rewriting the
    // configuration leaves the real assets as they were.
    assets.CopyFrom(Assets::Root());
    assets.Write(LoadLevelFromAssetBundle::kConfigFile, config);
    Assets::SetRoot(assets.Path());
    Open(LoadLevelFromAssetBundle::kScene);
    Wait(1);
  }
  void PressR() { Do("key", Json::Object({{"key", "r"}})); }

  TempFolder assets;
  std::string bundlePath;
};

TEST_F(CreativeToolsTest, RPlaysTheBundlesDesignAndASecondPressReplacesIt) {
  BootWithBundle("");
  // Written after the scene has opened, so R has to read the file when pressed. The doubled space
  // and tab must come out as the one space in the bundle's name, and the carriage returns must not
  // become part of either line. The unnamed stream closes at the end of the statement, so the text
  // is on disk before the key press.
  std::ofstream(assets.Path() + "/" + LoadLevelFromAssetBundle::kConfigFile)
      << data.Path() << "/my  \tlevels.bundle\r\ncup\r\n";
  PressR();
  PressR();
  WaitUntil("the design", [&] { return Look()["state"] == "Playing"; });
  Wait(2);
  EXPECT_EQ(Scenes::FindAll<Level>().size(), 1);  // One copy; the designs stay inactive.
  EXPECT_GT(Look()["board"]["screws"].Items().size(), 0);
  EXPECT_FALSE(Scenes::IsLoaded("Menu"));

  // A rewarded advertisement grants at once while recording.
  bool granted = false;
  // Nothing is watched here: the reward callback has to run within a tenth of a second.
  IAdsService::Service().ShowRewarded("test", [&] { granted = true; });
  Wait(0.1);
  EXPECT_TRUE(granted);
  EXPECT_TRUE(IAdsService::Service().IsRewardedReady());
  EXPECT_FALSE(ICanShowPopupAdsAddBox::Service().CanShow());
}

TEST_F(CreativeToolsTest, ABadConfigurationLogsAndStartsNothing) {
  BootWithBundle("/no/such.bundle\ncup");
  const std::pair<std::string, std::string> kCases[] = {
      {"/no/such.bundle\ncup", "AssetBundle path is invalid or file does not exist."},
      {"only one line", "needs the bundle's path"},
      {"", "needs the bundle's path"},
  };
  for (const auto& [config, error] : kCases) {
    // The log keeps growing and two cases share a message, so the check is for one more than
    // before and not for a fixed count.
    const int before = Logged(error);
    std::ofstream(assets.Path() + "/" + LoadLevelFromAssetBundle::kConfigFile) << config;
    PressR();
    Wait(0.5);
    EXPECT_EQ(Logged(error), before + 1) << config;
    TakeErrors();
  }
  // The bundle is good this time but holds no design called "none", so the failure comes at the
  // second step.
  std::ofstream(assets.Path() + "/" + LoadLevelFromAssetBundle::kConfigFile)
      << bundlePath << "\nnone";
  PressR();
  Wait(0.5);
  EXPECT_EQ(Logged("Failed to load asset 'MyPrefab' from AssetBundle."), 1);
  // This file exists but is no bundle, so it passes the path check and fails on loading.
  std::ofstream(assets.Path() + "/" + LoadLevelFromAssetBundle::kConfigFile)
      << data.Path() << "/prefs.db\ncup";
  PressR();
  Wait(0.5);
  EXPECT_EQ(Logged("Failed to load AssetBundle from path: "), 1);
  TakeErrors();
  // After all these attempts there must still be no board at all.
  EXPECT_EQ(Look()["board"], Json());
}

TEST_F(CreativeToolsTest, TheDesignScenePlaysTheLaidOutLevelToAWin) {
  Boot(Json::Object({{"level", "12"}}));
  Open(LoadLevelFromLevelDesign::kScene, kDesignLevel, kDesignLevel);
  WaitUntil("the design", [&] { return Look()["state"] == "Playing"; });
  Wait(1);
  // The ghost's check supplies the moves and Run plays them; a progress of 1 means that the whole
  // board is cleared.
  Scenes::Find<GhostMode>()->Run(Scenes::Find<GhostMode>()->CheckGhostClearDovez());
  WaitUntil("the board cleared", [&] { return Look()["board"]["progress"].AsFloat() == 1; }, 60);
}

TEST_F(CreativeToolsTest, TheBatchWritesAPictureOfEachLevel) {
  Boot(Json::Object({{"level", "12"}}));
  // The pictures go to the desktop folder, which this variable redirects to the test's data. It
  // must be set before the scene opens and is removed once both pictures exist, since it belongs
  // to the whole process.
  setenv("XDG_DESKTOP_DIR", data.Path().c_str(), 1);
  Open(ScsLevel::kScene, 1, 2);
  const std::filesystem::path folder = std::filesystem::path(data.Path()) / ScsLevel::kFolder;
  const auto pictures = [&] {
    int count = 0;
    // The folder appears only when the batch starts writing, and iterating over a missing one
    // would throw.
    if (!std::filesystem::exists(folder)) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      count += entry.path().extension() == ".png";
    }
    return count;
  };
  WaitUntil("two pictures", [&] { return pictures() == 2; }, 120);
  unsetenv("XDG_DESKTOP_DIR");
  for (int level : {1, 2}) {
    const std::string id = Services::Get<ILevelCollection>().GetLevel(level).GetId();
    EXPECT_TRUE(std::filesystem::exists(
        folder / ("Level_" + std::to_string(level) + "_RealName_" + id + ".png")));
  }
  // Each run of blanks becomes a single space and a carriage return counts as a blank, so one
  // space is left at the end here.
  EXPECT_EQ(Utility::RemoveExtraSpaces("a \t b\r"), "a b ");
}

}  // namespace
}  // namespace boltara
