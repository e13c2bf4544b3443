#include "features/magic_cauldron/install.h"

#include <string>
#include <vector>

#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "features/magic_cauldron/mc_config.h"
#include "features/magic_cauldron/mc_data.h"
#include "features/magic_cauldron/mc_game_bridge.h"
#include "features/magic_cauldron/mc_manager.h"
#include "features/magic_cauldron/ui/mc_button.h"
#include "features/magic_cauldron/ui/mc_popup.h"
#include "features/magic_cauldron/ui/mc_popups.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/app.h"
#include "ui/popups/popups.h"

namespace boltara::MagicCauldron {
namespace {

// The gallery's clock stands on a Saturday, 2026-03-07; the saved runs end on the Friday after,
// and the one that is over ended on the Friday before.
constexpr int kShowcaseLevel = 40;
constexpr int kShowcaseRunEnd = 1773360000;
constexpr int kShowcaseRunOver = 1772755200;
constexpr const char* kPuzzle = "MagicCauldronPopup";
constexpr const char* kButton = "btnMagicCauldron";
constexpr double kPouredSeconds = 9;

// A saved run of the first segment's first pool, whose stages have 3, 4 and 4 colours.
struct ShowcaseRun {
  bool active = true;
  bool started = true;
  bool tutorialPlayed = true;
  int stage = 0;
  int jam = 12;
  // The stage's hidden order; its rows are tries that agree with it.
  std::vector<int> result = {0, 1, 2};
  std::vector<std::vector<int>> tried;
  int solved = 0;
};

Json Prefs(const ShowcaseRun& run) {
  MagicCauldronData data;
  data.isActive = run.active;
  data.isNConfirmedCompleted = true;
  data.endDate = run.active ? kShowcaseRunEnd : kShowcaseRunOver;
  data.userSegment = 0;
  data.poolIdx = 0;
  data.countPlayInitConfig = 1;
  data.isPlayedTutorial = run.tutorialPlayed;
  data.isEventStarted = run.started;
  data.stageIdx = run.stage;
  data.playerElixir = run.jam;
  data.maxColor = static_cast<int>(run.result.size());
  data.targetTry = 2;
  data.maxTry = 4;
  data.result = run.result;
  data.playerTried = run.tried;
  data.playerChooseRight = run.solved;
  for (int i = 0; i < data.maxColor; ++i)
    data.selectingElixirs.push_back((run.solved >> i) & 1 ? run.result[i] : -1);
  return Json::Object({{MagicCauldronDataHandler::kName, ToJson(data).Dump()}});
}

ShowcaseStep StartWith(const ShowcaseRun& run) {
  return ShowcaseStep::Start(kShowcaseLevel, Prefs(run));
}

// A stage of four colours with its first two found: the shelf holds the last two, in order. The
// jam is just enough for them, so that no end reward follows the last stage.
ShowcaseRun AlmostSolved(int stage) {
  return {
      .stage = stage, .jam = 2, .result = {0, 1, 2, 3}, .tried = {{0, 1, 3, 2}}, .solved = 0b0011};
}

// A stage of four colours, two rows tried, its second slot found.
ShowcaseRun Playing() {
  return {.stage = 1,
          .jam = 9,
          .result = {2, 0, 3, 1},
          .tried = {{0, 1, 2, 3}, {3, 0, 1, 2}},
          .solved = 0b0010};
}

// The first run's tutorial, up to its word on the row just tried: the jams go into the row in the
// shelf's order, which is right in the first slot only.
std::vector<ShowcaseStep> TutorialToTheVerdict() {
  using Step = ShowcaseStep;
  std::vector<Step> steps = {StartWith({.tutorialPlayed = false, .jam = 3, .result = {0, 2, 1}}),
                             Step::Tap(kButton), Step::Await("PopupTutorial"), Step::Wait(1.5)};
  for (int jam = 0; jam < 3; ++jam) {
    steps.push_back(Step::Tap("ClickHole"));
    steps.push_back(Step::Wait(1.2));
  }
  steps.push_back(Step::Await("Correct place!"));
  steps.push_back(Step::Wait(0.7));
  return steps;
}

// On, to its screen on the stage's reward.
std::vector<ShowcaseStep> TutorialToTheReward() {
  using Step = ShowcaseStep;
  std::vector<Step> steps = TutorialToTheVerdict();
  steps.push_back(Step::Tap("btnBackground"));
  steps.push_back(Step::Await("Wrong place!"));
  steps.push_back(Step::Wait(0.7));
  steps.push_back(Step::Tap("btnBackground"));
  return steps;
}

void OpenInfo() { App::OpenPopup<MagicCauldronPopupInfo>(); }
void OpenStages() { App::OpenPopup<MagicCauldronPopupStage>(); }

// The puzzle itself, in each of its moments.
void AddPuzzlePictures(Showcase& showcase) {
  using Step = ShowcaseStep;
  const Step open = Step::Tap(kButton);
  const ShowcasePicture pictures[] = {
      {"magic_cauldron_puzzle", kPuzzle, {StartWith(Playing()), open}, 3},
      {"magic_cauldron_puzzle_first",
       kPuzzle,
       {StartWith({.jam = 5, .tried = {{1, 2, 0}}}), open},
       3},
      {"magic_cauldron_tutorial",
       "PopupTutorial",
       {StartWith({.tutorialPlayed = false, .jam = 3}), open},
       3.5},
      {"magic_cauldron_tutorial_reward", "Find the correct recipe and\nwin amazing rewards",
       TutorialToTheReward(), 1},
      {"magic_cauldron_tutorial_correct", "Correct place!", TutorialToTheVerdict(), 1},
      {"magic_cauldron_pouring",
       kPuzzle,
       {StartWith(AlmostSolved(1)), open, Step::Await(kPuzzle), Step::Wait(2),
        Step::Tap("btnJamSlot", kPuzzle), Step::Wait(1), Step::Tap("btnJamSlot", kPuzzle)},
       3.4},
      {"magic_cauldron_cooked",
       kPuzzle,
       {StartWith(AlmostSolved(1)), open, Step::Await(kPuzzle), Step::Wait(2),
        Step::Tap("btnJamSlot", kPuzzle), Step::Wait(1), Step::Tap("btnJamSlot", kPuzzle)},
       8.4},
      {"magic_cauldron_completed", kPuzzle, {StartWith({.stage = 3, .jam = 0}), open}, 3},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

void AddPictures(Showcase& showcase) {
  using Step = ShowcaseStep;
  const Step open = Step::Tap(kButton);
  const ShowcaseRun playing = Playing();
  const ShowcasePicture pictures[] = {
      {"magic_cauldron_start",
       "MagicCauldronPopupStart",
       {StartWith({.started = false, .jam = 3}), open}},
      {"magic_cauldron_info",
       "MagicCauldronPopupInfo",
       {StartWith(playing), Step::Stage(OpenInfo)}},
      {"magic_cauldron_stages",
       "MagicCauldronPopupStage",
       {StartWith(playing), Step::Stage(OpenStages)}},
      {"magic_cauldron_end",
       "MagicCauldronPopupEnd",
       {StartWith({.stage = 3, .jam = 7}), open, Step::Await(kPuzzle), Step::Wait(1),
        Step::Tap("btnClose", kPuzzle), Step::Await("MagicCauldronPopupEnd")},
       3},
      {"magic_cauldron_last_chance",
       "MagicCauldronPopupLastChance",
       {StartWith({.active = false, .jam = 6}), open,
        Step::Tap("btnPlay", "MagicCauldronPopupStart"), Step::Await(kPuzzle), Step::Wait(2),
        Step::Tap("btnClose", kPuzzle), Step::Await("MagicCauldronPopupLastChance")}},
      {"magic_cauldron_button", "5d 13h", {StartWith(playing)}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
  AddPuzzlePictures(showcase);
}

void AddErrands(Showcase& showcase) {
  using Step = ShowcaseStep;
  // The last jam scores the row at once, but the stage pays only once its jams have poured, a
  // good six seconds later; until then a restart replays the pouring.
  const auto solve = [](double seconds) {
    Step last = Step::Gain("btnJamSlot", kPuzzle);
    last.seconds = kPouredSeconds;
    return std::vector<Step>{Step::Tap(kButton), Step::Await(kPuzzle),
                             Step::Wait(2),      Step::Tap("btnJamSlot", kPuzzle),
                             Step::Wait(1.5),    last,
                             Step::Wait(seconds)};
  };
  const ShowcaseErrand errands[] = {
      // The stage's reward is granted with the record of the solved stage.
      {.name = "MagicCauldronStage",
       .level = kShowcaseLevel,
       .prefs = Prefs(AlmostSolved(1)),
       .steps = solve(2)},
      // The chest is owed with the record of the last stage, and paid as it flies up.
      {.name = "MagicCauldronChest",
       .level = kShowcaseLevel,
       .prefs = Prefs(AlmostSolved(2)),
       .steps = solve(4)},
      // The end reward is owed when the run ends, and paid at Collect.
      {.name = "MagicCauldronEnd",
       .level = kShowcaseLevel,
       .prefs = Prefs({.stage = 3, .jam = 7}),
       .steps = {Step::Tap(kButton), Step::Await(kPuzzle), Step::Wait(1),
                 Step::Tap("btnClose", kPuzzle), Step::Await("MagicCauldronPopupEnd"),
                 Step::Wait(3), Step::Gain("btnCollect", "MagicCauldronPopupEnd"), Step::Wait(2)}},
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace

void Install() {
  Configs::Declare<MagicCauldronConfig, IMagicCauldronConfig>(MagicCauldronConfig::CONFIG_NAME);
  Configs::Declare<ScriptableMagicCauldron>(ScriptableMagicCauldron::FILE_NAME);
  RemoteBindings::Add(MagicCauldronConstant::RemoteKey, ScriptableMagicCauldron::FILE_NAME);
  AddLossRow<MagicCauldronLostLose, IMagicCauldronGameBridge>(ELiveOpsLoss::Cauldron,
                                                              "magic_cauldron/jam_0");
  Services::Create<MagicCauldronScreens, IMagicCauldronScreens>();
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("MagicCauldron");
    Services::Set<IMagicCauldronCollector>(node.Add<MagicCauldronCollector>());
    Services::Set<IMagicCauldronService>(node.Add<MagicCauldronManager>());
    Services::Set<IMagicCauldronGameBridge>(node.Add<MagicCauldronGameBridge>());
  });

  Popups::Add<MagicCauldronPopup>(MagicCauldronPopup::Build);
  Popups::Add<MagicCauldronPopupStart>(MagicCauldronPopupStart::Build);
  Popups::Add<MagicCauldronPopupEnd>(MagicCauldronPopupEnd::Build);
  Popups::Add<MagicCauldronPopupLastChance>(MagicCauldronPopupLastChance::Build);
  Popups::Add<MagicCauldronPopupInfo>(MagicCauldronPopupInfo::Build);
  Popups::Add<MagicCauldronPopupStage>(MagicCauldronPopupStage::Build);
  Slots::Add(kHomeLeftSlot, [](Node& column) { Mount(column, CauldronHomeButton()); });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("MagicCauldronMenu");
    node.Add<MagicCauldronPopupShower>().priority = Priority(EMenuOrder::MagicCauldron);
    node.Add<MagicCauldronButtonCollector>()._Priority = Priority(EMenuOrder::MagicCauldron);
  });
}

void AddToShowcase(Showcase& showcase) {
  AddPictures(showcase);
  AddErrands(showcase);
  // Its start popup's "btnPlay" shares the home screen's name; the way-out list names it by view.
  for (const char* exit : {"btnClose", "btnCollect", "btnQuit", "btnGotIt"})
    showcase.exits.emplace_back(exit);
  showcase.quiet.emplace(ScriptableMagicCauldron::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::MagicCauldron
