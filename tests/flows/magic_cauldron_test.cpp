#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "contracts/boosters.h"
#include "contracts/game_controller.h"
#include "contracts/level_collection.h"
#include "contracts/level_data.h"
#include "engine/assets/files.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/clip/clip_player.h"
#include "engine/json/json_convert.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/magic_cauldron/mc_data.h"
#include "features/magic_cauldron/ui/mc_button.h"
#include "features/magic_cauldron/ui/mc_popup.h"
#include "flows/game_test.h"
#include "support/temp_folder.h"
#include "ui/buttons/pressable.h"
#include "ui/popups/popups.h"
#include "ui/tutorial/popup_tutorial.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara {
namespace {

using namespace MagicCauldron;

constexpr const char* kPuzzle = "MagicCauldronPopup";
constexpr const char* kStart = "MagicCauldronPopupStart";
constexpr const char* kEnd = "MagicCauldronPopupEnd";
constexpr const char* kLastChance = "MagicCauldronPopupLastChance";
constexpr const char* kButton = "btnMagicCauldron";
// Monday 2025-03-31 opens a window that closes at the start of Friday.
const DateTime kMonday{2025, 3, 31, 11, 30, 0, DateTimeKind::Utc};
constexpr int kWindowEnd = 1743724800;
constexpr int kWindowOver = 1743120000;

// A started run in the first segment's first pool, whose stages have 3, 4 and 4 colours.
struct SavedRun {
  bool active = true;
  int stage = 0;
  int jam = 10;
  std::vector<int> result = {0, 1, 2};
  std::vector<std::vector<int>> tried;
  int solved = 0;
  int targetTry = 1;
  int maxTry = 3;
};

class MagicCauldronTest : public GameTest {
 protected:
  MagicCauldronTest() {
    awake = {"scriptable_magic_cauldron"};
    now = kMonday;
  }

  // Past the unlock level, the first run's start popup played, up to the tutorial.
  void StartTheFirstRun() {
    Boot(Json::Object({{"level", 31}}));
    Wait(1);
    Tap(kButton);
    WaitForPopup(kStart);
    Tap("btnPlay", kStart);
    WaitForPopup("PopupTutorial");
  }

  static Json Saved(const SavedRun& run) {
    MagicCauldronData data;
    data.isActive = run.active;
    data.isNConfirmedCompleted = true;
    data.endDate = run.active ? kWindowEnd : kWindowOver;
    data.userSegment = 0;
    data.isPlayedTutorial = true;
    data.isEventStarted = true;
    data.stageIdx = run.stage;
    data.playerElixir = run.jam;
    data.maxColor = static_cast<int>(run.result.size());
    data.targetTry = run.targetTry;
    data.maxTry = run.maxTry;
    data.result = run.result;
    data.playerTried = run.tried;
    data.playerChooseRight = run.solved;
    for (int i = 0; i < data.maxColor; ++i)
      data.selectingElixirs.push_back((run.solved >> i) & 1 ? run.result[i] : -1);
    return Json::Object({{"level", 40}, {"MagicCauldron", ToJson(data).Dump()}});
  }
  Json Record() { return Json::Parse(Pref("MagicCauldron")); }
  static int Drills() {
    return IBoosterPersistentData::Service().GetBoosterAmount(eBoosterType::Drill);
  }
  void OpenPuzzle() {
    Tap(kButton);
    WaitForPopup(kPuzzle);
    Wait(2);
  }
  static IMagicCauldronService& Service() { return IMagicCauldronService::Service(); }
  static MagicCauldronPopup& Puzzle() {
    return *IPopupContainer::Service().GetPopup<MagicCauldronPopup>();
  }
  static float Fill() { return Puzzle().progressBar->fillImage->FillAmount(); }
  static Rgba Liquid(Node& pot) { return FindNamed(pot, "Liquid").Get<Image>()->color; }
};

TEST_F(MagicCauldronTest, ARunStartsOnceTheUnlockLevelIsWonWhateverTheTimeZone) {
  const struct {
    const char* zone;
    int level;
    bool shown;
  } cases[] = {
      {"UTC", 30, false}, {"UTC", 31, true}, {"Etc/GMT-13", 31, true}, {"Etc/GMT+11", 31, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.level));
    Stop();
    EraseSave();
    LiveIn(c.zone);
    Boot(Json::Object({{"level", c.level}}));
    Wait(1);
    EXPECT_EQ(HasButton(kButton), c.shown);
    if (!c.shown) continue;
    const Json record = Record();
    EXPECT_EQ(record["endDate"], kWindowEnd);
    EXPECT_EQ(record["playerElixir"], 3);
    EXPECT_TRUE(HasText("3d 12h"));
  }
}

TEST_F(MagicCauldronTest, TheTutorialWalksThroughAFirstRowThatIsRightInItsFirstSlotOnly) {
  StartTheFirstRun();
  EXPECT_TRUE(Record()["isPlayedTutorial"].AsBool());
  Wait(1.5);
  // Each highlight follows a jam of the shelf, and goes once its jam has been placed.
  const auto holes = [this] {
    std::vector<Json> found;
    for (const Json& button : Look()["buttons"].Items()) {
      if (button["name"] == "ClickHole") found.push_back(button);
    }
    return found;
  };
  ASSERT_EQ(holes().size(), 3u);
  for (int jam = 0; jam < 3; ++jam) {
    const Json hole = holes().at(0);
    Do("tap", Json::Object({{"x", hole["x"]}, {"y", hole["y"]}}));
    Wait(1.2);
  }
  WaitForText("Correct place!");
  const Json record = Record();
  EXPECT_EQ(record["playerChooseRight"], 1);
  EXPECT_EQ(record["playerTried"].Items().size(), 1u);
  EXPECT_EQ(record["playerElixir"], 0);
  // The background, which takes one tap in half a second.
  const auto tapBackground = [this] {
    Wait(0.7);
    Do("tap", Json::Object({{"x", 540}, {"y", 2200}}));
  };
  tapBackground();
  WaitForText("Wrong place!");
  tapBackground();
  WaitForText("Find the correct recipe and\nwin amazing rewards");
  tapBackground();
  WaitForPopup("MagicCauldronPopupStage");
  Wait(1);
  Tap("btnClose", "MagicCauldronPopupStage");
  WaitForText("Use your jam to\nfind the correct recipe.");
  tapBackground();
  WaitUntil("the tutorial's end", [this] { return !HasPopup("PopupTutorial"); });
  EXPECT_TRUE(HasPopup(kPuzzle));
}

TEST_F(MagicCauldronTest, WithoutJamAShelfTapExplainsWhereJamComesFrom) {
  Boot(Saved({.jam = 0}));
  Wait(1);
  OpenPuzzle();
  Tap("btnJamSlot", kPuzzle);
  WaitForText("Beat levels to collect jam!");
  EXPECT_EQ(Record()["selectingElixirs"], Json::Parse("[-1, -1, -1]"));
}

TEST_F(MagicCauldronTest, ASolvedStagePaysItsRewardOnceAndTheNextStageFollows) {
  // The second stage, of four colours, with its first two found: the shelf holds the last two.
  Boot(Saved({.stage = 1, .result = {0, 1, 2, 3}, .tried = {{0, 1, 3, 2}}, .solved = 0b0011}));
  Wait(1);
  OpenPuzzle();
  EXPECT_TRUE(HasText("Reward: 2"));
  const int drills = Drills();
  Tap("btnJamSlot", kPuzzle);
  Wait(1.5);
  Tap("btnJamSlot", kPuzzle);
  WaitUntil("the stage's reward", [this] { return Record()["stageIdx"] == 2; }, 30);
  WaitForText("Reward: 3");
  Wait(2);
  const Json record = Record();
  EXPECT_EQ(record["playerElixir"], 8);
  EXPECT_EQ(record["maxColor"], 4);
  EXPECT_EQ(record["playerTried"].Items().size(), 0u);
  EXPECT_TRUE(record["isCompletedOnce"].AsBool()) << "the last stage was entered";
  EXPECT_EQ(Drills(), drills + 1);
}

// The tap that fills the row has it scored at once; until the scored row has made way for the
// next, a tap on its jams must neither take one back nor refund it.
TEST_F(MagicCauldronTest, AFullRowCannotBeTouchedUntilItHasBeenScored) {
  // Far from its target and its maximum the order stays, so the row 0 1 2 finds the first slot.
  Boot(Saved({.jam = 10, .result = {0, 2, 1}, .targetTry = 0, .maxTry = 10}));
  Wait(1);
  OpenPuzzle();
  std::vector<Json> slots;
  for (const Json& button : Look()["buttons"].Items()) {
    if (button["name"] == "btnJamSlot") slots.push_back(button);
  }
  ASSERT_EQ(slots.size(), 6u) << "three on the shelf, three in the row";
  const Json firstSlot = *std::ranges::max_element(slots, [](const Json& a, const Json& b) {
    return a["y"].AsDouble() < b["y"].AsDouble() ||
           (a["y"].AsDouble() == b["y"].AsDouble() && a["x"].AsDouble() > b["x"].AsDouble());
  });
  for (int jam = 0; jam < 3; ++jam) {
    if (jam > 0) Wait(0.6);
    Tap("btnJamSlot", kPuzzle);
  }
  for (int tap = 0; tap < 6; ++tap) {
    Do("tap", Json::Object({{"x", firstSlot["x"]}, {"y", firstSlot["y"]}}));
    Wait(0.2);
  }
  Wait(4);
  const Json record = Record();
  EXPECT_EQ(record["playerElixir"], 7);
  EXPECT_EQ(record["playerTried"].Items().size(), 1u);
  EXPECT_EQ(record["selectingElixirs"], Json::Parse("[0, -1, -1]"));
  const auto& row = *IPopupContainer::Service().GetPopup<MagicCauldronPopup>()->selectingTray;
  EXPECT_EQ(row.GetTray(0).ColorIdx(), 0) << "the found jam left its slot";
  EXPECT_EQ(row.GetTray(1).ColorIdx(), -1);
}

// A jam placed in the moment before the tutorial begins is in the row already: its highlight must
// neither place it again nor take a second jam for it, which left no jam to fill the row with.
TEST_F(MagicCauldronTest, AJamPlacedAsTheTutorialBeginsIsPlacedAndPaidOnce) {
  Boot(Json::Object({{"level", 31}}));
  Wait(1);
  Tap(kButton);
  WaitForPopup(kStart);
  Tap("btnPlay", kStart);
  const auto holes = [this] {
    std::vector<Json> found;
    for (const Json& button : Look()["buttons"].Items()) {
      if (button["name"] == "ClickHole") found.push_back(button);
    }
    return found;
  };
  // The middle jam of the shelf, tapped until the tutorial shows.
  WaitUntil("the tutorial's highlights", [&] {
    Do("tap", Json::Object({{"x", 540}, {"y", 1251}}));
    return !holes().empty();
  });
  ASSERT_EQ(Record()["selectingElixirs"], Json::Parse("[1, -1, -1]"));
  while (!holes().empty()) {
    const Json hole = holes().front();
    Do("tap", Json::Object({{"x", hole["x"]}, {"y", hole["y"]}}));
    Wait(1.2);
  }
  WaitForText("Correct place!");
  const Json record = Record();
  EXPECT_EQ(record["playerElixir"], 0);
  ASSERT_EQ(record["playerTried"].Items().size(), 1u);
  std::vector<int> row;
  for (const Json& jam : record["playerTried"].Items().front().Items()) row.push_back(jam.AsInt());
  std::ranges::sort(row);
  EXPECT_EQ(row, (std::vector<int>{0, 1, 2})) << "each jam once";
}

// The first slot was found by the try 0 1 2; the same order again is refused and its jam returned,
// the found jam explains itself, and so does a wrong one of the try.
TEST_F(MagicCauldronTest, ARepeatedOrderIsRefusedAndTheSlotsExplainThemselves) {
  Boot(Saved({.jam = 5,
              .result = {0, 2, 1},
              .tried = {{0, 1, 2}},
              .solved = 0b001,
              .targetTry = 0,
              .maxTry = 10}));
  Wait(1);
  OpenPuzzle();
  std::vector<Json> slots;
  for (const Json& button : Look()["buttons"].Items()) {
    if (button["name"] == "btnJamSlot") slots.push_back(button);
  }
  std::ranges::sort(slots, [](const Json& a, const Json& b) {
    return a["y"].AsDouble() < b["y"].AsDouble() ||
           (a["y"].AsDouble() == b["y"].AsDouble() && a["x"].AsDouble() < b["x"].AsDouble());
  });
  ASSERT_EQ(slots.size(), 8u) << "two on the shelf, three in the row and three of the try";
  const auto tapAt = [this](const Json& slot) {
    Do("tap", Json::Object({{"x", slot["x"]}, {"y", slot["y"]}}));
  };
  Tap("btnJamSlot", kPuzzle);
  Wait(0.6);
  Tap("btnJamSlot", kPuzzle);
  WaitForText("You already tried this order!");
  Json record = Record();
  EXPECT_EQ(record["playerElixir"], 5) << "the two jams of the open slots come back";
  EXPECT_EQ(record["playerTried"].Items().size(), 1u);
  EXPECT_EQ(record["selectingElixirs"], Json::Parse("[0, -1, -1]"));

  Wait(3);
  tapAt(slots[2]);
  WaitForText("This jam is in the correct place!");
  Wait(1);
  tapAt(slots[6]);
  WaitForText("Wrong jam!\nTry different jam!");

  Stop();
  Boot();
  Wait(1);
  EXPECT_EQ(Record(), record) << "a restart lost something";
}

TEST_F(MagicCauldronTest, AFinishedRunTradesItsJamForTheEndRewardOnce) {
  Boot(Saved({.stage = 3, .jam = 7}));
  Wait(1);
  OpenPuzzle();
  const int coins = Coins();
  Tap("btnClose", kPuzzle);
  WaitForPopup(kEnd);
  WaitForText("x7");
  EXPECT_EQ(Record()["playerElixir"], 0);
  Wait(3);
  Tap("btnCollect", kEnd);
  WaitUntil("the end popup to close", [this] { return !HasPopup(kEnd); });
  Wait(2);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_FALSE(HasButton(kButton));
  EXPECT_FALSE(Record()["isNConfirmedCompleted"].AsBool());
}

TEST_F(MagicCauldronTest, AfterTheWindowTheLastChanceLetsTheJamBeUsedOrTheRunEnd) {
  Boot(Saved({.active = false, .jam = 6}));
  Wait(1);
  Tap(kButton);
  WaitForPopup(kStart);
  Tap("btnPlay", kStart);
  WaitForPopup(kPuzzle);
  WaitForText("This is your last change to use jam!");
  Wait(1);
  Tap("btnClose", kPuzzle);
  WaitForPopup(kLastChance);
  Tap("btnQuit", kLastChance);
  // The run ends, and this week's window opens the next one at once.
  WaitForPopup(kStart);
  EXPECT_FALSE(HasPopup(kPuzzle));
  const Json record = Record();
  EXPECT_EQ(record["endDate"], kWindowEnd);
  EXPECT_FALSE(record["isEventStarted"].AsBool());
  EXPECT_EQ(record["playerElixir"], 3);
}

// Tables that read well but cannot carry a run stop the game, which names their file.
TEST_F(MagicCauldronTest, TablesThatCannotCarryARunStopTheGameNamingTheirFile) {
  constexpr const char* kFile = "config/MagicCauldronConfig.json";
  TempFolder assets;
  assets.CopyFrom(BOLTARA_ASSETS_DIR);
  Json tables = Json::Parse(*ReadFile(assets.PathOf(kFile)));
  tables.Set("userSegmentConfigs", Json::Array());
  assets.Write(kFile, tables.Dump());
  options.assetsFolder = assets.Path();
  Start(Saved({}));
  WaitUntil("the stop", [this] { return HasText(kFile); });
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_TRUE(errors.front().contains("userSegmentConfigs is empty")) << errors.front();
}

// Tables that dress the pot in a skin it lacks are as damaged as tables that cannot carry a run.
TEST_F(MagicCauldronTest, APotSkinThatThePotLacksStopsTheGameNamingTheTables) {
  constexpr const char* kFile = "config/MagicCauldronConfig.json";
  TempFolder assets;
  assets.CopyFrom(BOLTARA_ASSETS_DIR);
  std::string tables = *ReadFile(assets.PathOf(kFile));
  for (size_t at = 0; (at = tables.find("\"Pot_0", at)) != std::string::npos;) {
    tables.replace(at, 7, "\"Pot_9");
  }
  assets.Write(kFile, tables);
  options.assetsFolder = assets.Path();
  Boot(Saved({.jam = 0}));
  Tap(kButton);
  WaitUntil("the stop", [this] { return HasText(kFile); });
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_TRUE(errors.front().contains("the pot has no skin \"Pot_9")) << errors.front();
}

// A finished run's record that names more colours than a stage can have still opens on its chest.
TEST_F(MagicCauldronTest, AFinishedRunWithTooManyColoursSavedStillOpens) {
  Boot(Saved({.stage = 3, .jam = 0, .result = {0, 1, 2, 3, 4, 5, 6, 7, 8}}));
  Wait(1);
  OpenPuzzle();
  Wait(2);
  EXPECT_TRUE(Puzzle().endObject->IsActiveSelf());
}

// Each recipe of the list says what it asks for and how far it has come, in words as well as marks.
TEST_F(MagicCauldronTest, TheRecipeListNamesEachRecipeItsJamsAndItsState) {
  Boot(Saved({.stage = 1, .result = {0, 1, 2, 3}}));
  Wait(1);
  Service().ShowMagicCauldronStagePopup();
  WaitForPopup("MagicCauldronPopupStage");
  Wait(1);
  for (const char* text : {"Recipe 1", "3 jams\nDone!", "Recipe 2", "4 jams\nCooking now",
                           "Recipe 3", "4 jams\nLocked", "Chest", "After 3 recipes\nLocked"})
    EXPECT_TRUE(HasText(text)) << text;
}

// The jam of a won level waits at the home button until the menu is back, flies in there with its
// amount, and is counted once.
TEST_F(MagicCauldronTest, AWonLevelsJamFliesIntoTheHomeButtonOnce) {
  Boot(Saved({.jam = 1}));
  const int jam = ILevelCollection::Service().GetLevel(40).isHard ? 4 : 2;
  Tap("btnPlay");
  WaitForPlay();
  IGameController::Service().Win();
  WaitUntil("the win", [this] { return HasPopup("PopupWin") || HasPopup("PopupRateStep1"); });
  if (HasPopup("PopupRateStep1")) Tap("btnClose", "PopupRateStep1");
  WaitForPopup("PopupWin");
  EXPECT_EQ(Record()["playerElixir"], 1 + jam);
  EXPECT_EQ(Service().CacheElixir(), jam);
  Tap("claimButton", "PopupWin");
  WaitForMenu();
  const auto& button = *Scenes::Find<MagicCauldronButton>();
  WaitUntil("the fly-in", [] { return Service().CacheElixir() == 0; });
  EXPECT_EQ(button.iconAttraction->txtValue->GetText(), "+" + std::to_string(jam));
  EXPECT_TRUE(button._IWTNoti->IsActiveSelf()) << "the jam covers a row";
  EXPECT_EQ(Record()["playerElixir"], 1 + jam) << "the fly-in adds nothing";
  EXPECT_FALSE(button.HasCollector());
}

// The button counts down to the window's end, then says the run waits to be finished; below the
// unlock level it names that level instead, and a tap says so and opens nothing.
TEST_F(MagicCauldronTest, TheHomeButtonShowsTheTimeTheFinishOrTheUnlockLevel) {
  Boot(Saved({}));
  Wait(1);
  EXPECT_TRUE(HasText("3d 12h"));
  EXPECT_FALSE(HasText("Finish"));

  Stop();
  Boot(Saved({.active = false}));
  Wait(1);
  EXPECT_TRUE(HasText("Finish"));
  Tap(kButton);
  WaitForPopup(kStart);

  Stop();
  const Json locked = Serving(
      Json::Object({{"magic_cauldron_config", R"({"IsEnable": true, "LevelUnlock": 45})"}}));
  Boot(Saved({}), locked);
  Wait(1);
  ASSERT_TRUE(HasButton(kButton));
  EXPECT_TRUE(HasText("Level 45"));
  EXPECT_FALSE(HasText("3d 12h"));
  Tap(kButton);
  WaitForText("Unlock at level 45");
  Wait(1);
  EXPECT_FALSE(HasPopup(kStart));
  EXPECT_FALSE(HasPopup(kPuzzle));
}

// The bar has a mark between each two stages; as a stage's reward is revealed its fill runs to the
// next mark, while the twin of the reward panel brings in the next stage's pot and reward.
TEST_F(MagicCauldronTest, TheBarRunsToTheNextMarkAsTheTwinBringsTheNextPot) {
  // The first stage, of three colours, with two found; the next has four.
  Boot(Saved({.result = {0, 1, 2}, .tried = {{0, 2, 1}}, .solved = 0b001, .maxTry = 1}));
  Wait(1);
  OpenPuzzle();
  MagicCauldronPopup& puzzle = Puzzle();
  std::vector<float> marks;
  for (const Ref<Node>& line : puzzle.lineList) {
    if (line && line->IsActiveSelf()) marks.push_back(line->UiRect().AnchorMin().x);
  }
  EXPECT_EQ(marks, (std::vector<float>{1.0f / 3, 2.0f / 3}));
  EXPECT_FLOAT_EQ(Fill(), 0);
  const Rgba firstPot = Liquid(puzzle.potImage->GetNode());
  Tap("btnJamSlot", kPuzzle);
  Wait(1);
  Tap("btnJamSlot", kPuzzle);
  bool halfway = false;
  WaitUntil(
      "the fill to reach the mark",
      [&] {
        halfway = halfway || (Fill() > 0.02f && Fill() < 1.0f / 3 - 0.02f);
        return Fill() >= 1.0f / 3;
      },
      30);
  EXPECT_TRUE(halfway) << "the fill jumped";
  WaitUntil("the slide", [&] { return puzzle.bot->UiRect().AnchoredPosition().x < -100; });
  const Rgba nextPot = Liquid(puzzle.botFakeImage->GetNode());
  EXPECT_NE(nextPot, firstPot);
  WaitForText("Reward: 2");
  WaitUntil("the panel back", [&] { return puzzle.bot->UiRect().AnchoredPosition().x == 0; });
  EXPECT_EQ(Liquid(puzzle.potImage->GetNode()), nextPot);
  EXPECT_FLOAT_EQ(Fill(), 1.0f / 3);
}

// However many rows a stage has, they stand on the backdrop that scrolls with them.
TEST_F(MagicCauldronTest, RowsNeverRunPastTheirBackdrop) {
  std::vector<std::vector<int>> tried;
  for (int i = 0; i < 9; ++i) tried.push_back({3, 2, 1, 0});
  Boot(Saved({.stage = 1, .result = {0, 1, 2, 3}, .tried = tried, .maxTry = 20}));
  Wait(1);
  OpenPuzzle();
  Wait(1);
  const MagicCauldronPopup& puzzle = Puzzle();
  const float rows = puzzle.contentBot->UiRect().Size().y;
  EXPECT_GT(puzzle.background->UiRect().Size().y, rows);
  EXPECT_GT(rows, 1500) << "the rows outgrow the first backdrop";
}

// A canvas wider than the reference lifts the upper panel, by at most 115.
TEST_F(MagicCauldronTest, TheUpperPanelRisesOnWideScreens) {
  const struct {
    glm::ivec2 size;
    float lift;
  } cases[] = {{{1080, 2340}, 0}, {{1080, 1920}, 0}, {{1620, 2160}, 115}, {{2160, 1620}, 115}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
    Stop();
    options.size = c.size;
    Boot(Saved({}));
    Wait(1);
    OpenPuzzle();
    EXPECT_FLOAT_EQ(Puzzle().top->UiRect().AnchoredPosition().y, c.lift);
  }
}

// A wrong jam breaks into a splash of its own colour and leaves a broken mark that carries its
// mark, as its bottle does; a right one keeps its jam.
TEST_F(MagicCauldronTest, AWrongJamBreaksIntoItsOwnColourAndMark) {
  Boot(Saved({.result = {0, 2, 1}, .tried = {{0, 1, 2}}, .solved = 0b001, .maxTry = 10}));
  Wait(1);
  OpenPuzzle();
  const UIMagicCauldronNonInteractableTray& row = *Puzzle().nonInteractableTrayList.front();
  for (int slot = 0; slot < 3; ++slot) {
    const UIMagicCauldronElixirTray& tray = row.GetTray(slot);
    const int jam = tray.ColorIdx();
    EXPECT_EQ(tray.brokenImg->GetNode().IsActiveSelf(), slot != 0) << slot;
    EXPECT_EQ(tray.fxColor->color, Service().GetElixirColor(jam)) << slot;
    EXPECT_EQ(tray.brokenMark->GetSprite(), UIMagicCauldronElixir::GetMarkSprite(jam)) << slot;
    EXPECT_FALSE(tray.brokenMark->GetSprite().IsEmpty());
  }
}

Rect OnScreen(Node& node) {
  const Mat4 toScreen = ToScreen(node);
  const Rect local = node.UiRect().LocalRect();
  const Vec4 a = toScreen * Vec4(local.min, 0, 1), b = toScreen * Vec4(local.max, 0, 1);
  return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// Whether the tutorial draws this picture, at this place, above its dark.
bool IsCopiedAbove(const Image& picture, const std::vector<VisibleGraphic>& graphics) {
  constexpr float kNear = 2;
  const Vec2 place = OnScreen(picture.GetNode()).Center();
  const Node& tutorial = Scenes::Find<PopupTutorial>()->GetNode();
  return std::ranges::any_of(graphics, [&](const VisibleGraphic& visible) {
    const auto* copy = dynamic_cast<const Image*>(visible.graphic);
    return copy && visible.IsDrawn() && IsWithin(copy->GetNode(), tutorial) &&
           copy->GetSprite() == picture.GetSprite() &&
           glm::distance(visible.screenRect.Center(), place) < kNear;
  });
}

// The first step lights the jams that its arrows point at, and its bubble covers no control of the
// puzzle, not even in part.
TEST_F(MagicCauldronTest, TheTutorialsFirstStepLightsItsJamsAndHidesNoControl) {
  for (const int height : {2340, 1920}) {
    SCOPED_TRACE(height);
    Stop();
    EraseSave();
    options.size = glm::ivec2(1080, height);
    StartTheFirstRun();
    Wait(1.5);
    auto& popup = *IPopupContainer::Service().GetPopup<MagicCauldron::MagicCauldronPopup>();
    const std::vector<VisibleGraphic> graphics = VisibleGraphics();
    int jams = 0;
    for (const auto& bottle : popup.elixirList) {
      if (!bottle->Tray() || !bottle->Tray()->IsDefaultTray) continue;
      ++jams;
      for (const Image* picture : bottle->GetNode().GetAllInChildren<Image>(Inactive::Include)) {
        if (!picture->GetNode().IsActiveSelf() || picture->GetSprite().IsEmpty()) continue;
        EXPECT_TRUE(IsCopiedAbove(*picture, graphics))
            << "jam " << bottle->ID() << " stays in the dark: " << picture->GetSprite().Name();
      }
    }
    EXPECT_EQ(jams, 3);
    const Rect bubble = OnScreen(*Scenes::Find<PopupTutorial>()->rectText);
    for (const Pressable* control : popup.GetNode().GetAllInChildren<Pressable>()) {
      if (!control->GetNode().IsActiveInHierarchy()) continue;
      EXPECT_FALSE(Overlap(bubble, OnScreen(control->GetNode())))
          << "over " << control->GetNode().Name();
    }
  }
}

// Each bubble of the tutorial leaves in sight what its step points at, and stays in the popup.
TEST_F(MagicCauldronTest, TheTutorialsBubblesHideNoneOfWhatTheirStepShowsAtBothHeights) {
  for (const int height : {2340, 1920}) {
    SCOPED_TRACE(height);
    Stop();
    EraseSave();
    options.size = glm::ivec2(1080, height);
    StartTheFirstRun();
    Wait(1.5);
    auto& popup = *IPopupContainer::Service().GetPopup<MagicCauldron::MagicCauldronPopup>();
    Node& bubble = *Scenes::Find<PopupTutorial>()->rectText;
    EXPECT_FALSE(Overlap(OnScreen(bubble), OnScreen(popup.selectingTray->GetNode())))
        << "over the row where the jams land";
    EXPECT_FALSE(Overlap(OnScreen(bubble), OnScreen(*popup.shelf))) << "over the shelf";
    for (int jam = 0; jam < 3; ++jam) {
      for (const Json& button : Look()["buttons"].Items()) {
        if (button["name"] != "ClickHole") continue;
        Do("tap", Json::Object({{"x", button["x"]}, {"y", button["y"]}}));
        break;
      }
      Wait(1.2);
    }
    const Rect well = OnScreen(*popup.scrollRect->GetNode().Parent());
    for (const char* verdict : {"Correct place!", "Wrong place!"}) {
      SCOPED_TRACE(verdict);
      WaitForText(verdict);
      Wait(0.7);
      auto& tried = *popup.nonInteractableTrayList.back();
      EXPECT_TRUE(Inside(OnScreen(bubble), well)) << "out of the rows";
      for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(Overlap(OnScreen(bubble), OnScreen(tried.GetTray(slot).GetNode())));
      }
      Do("tap", Json::Object({{"x", 540}, {"y", 2200 * height / 2340}}));
    }
  }
}

}  // namespace
}  // namespace boltara
