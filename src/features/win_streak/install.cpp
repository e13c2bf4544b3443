/*
 * Registers the win streak event with the game and supplies its gallery pictures and errands.
 * Install declares the configs, the loss row, the popups and the home button, and hands over
 * builders that add the services and menu components to their scenes. AddToShowcase works from
 * saved runs instead: a ShowcaseRun becomes saved preferences through Prefs, and StartWith makes
 * them the first step of a picture.
 */
#include "features/win_streak/install.h"

#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "features/live_events/event_showcase.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "features/win_streak/ui/wtk_button.h"
#include "features/win_streak/ui/wtk_popup_main.h"
#include "features/win_streak/ui/wtk_popups.h"
#include "features/win_streak/wtk_config.h"
#include "features/win_streak/wtk_data.h"
#include "features/win_streak/wtk_game_bridge.h"
#include "features/win_streak/wtk_manager.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"

namespace boltara::WinStreak {
namespace {

// The gallery's Saturday lies inside a window, which closes on the Monday after.
constexpr int kShowcaseLevel = 22;
// The win_streak_button picture names the text "1d 13h", the time left from the gallery's Saturday
// to this end, so moving the end changes that text too.
constexpr int kShowcaseWindowEnd = 1773014400;
constexpr const char* kMain = "WTK_Popup_Main";
constexpr const char* kEnd = "WTK_Popup_End";
constexpr const char* kButton = "btnWinStreak";

// A saved run, for the gallery and the errands to start from.
struct ShowcaseRun {
  bool active = true;
  int score = 0;
  int levelPass = 0;
  std::vector<int> claimed;
  bool isStartEvent = false;
  bool isTutorial = false;
  int popupCache = 0;
  int buttonCache = 0;
};

// Fills in what the runs have in common, above all the shared window end, so that a run lists just
// the fields in which it differs.
Json Prefs(const ShowcaseRun& run) {
  WTKData data;
  data.isActive = run.active;
  data.isNConfirmedCompleted = true;
  data.endDate = kShowcaseWindowEnd;
  data.score = run.score;
  data.levelPass = run.levelPass;
  data.claimedRewardLevel = run.claimed;
  data.isStartEvent = run.isStartEvent;
  data.isTutorial = run.isTutorial;
  data.isWorked = true;
  return EventShowcase::Prefs(WTKDataHandle::kName, ToJson(data), run.popupCache, run.buttonCache);
}

// The default level lies above the "Level 21" that the teaser picture names; the teaser itself
// starts at 18, without a saved run.
ShowcaseStep StartWith(const ShowcaseRun& run, int level = kShowcaseLevel) {
  return ShowcaseStep::Start(level, Prefs(run));
}

void AddPictures(Showcase& showcase) {
  using Step = ShowcaseStep;
  // The button leads to the main popup only while isStartEvent is false; otherwise it opens the
  // start popup. That is why win_streak_main_opening goes through _BtnContinue instead.
  const Step openMain = Step::Tap(kButton);
  // Streak 2 on the easy set, with rungs 1 and 2 reached and the first claimed.
  const ShowcaseRun reached{.score = 2, .levelPass = 2, .claimed = {1}};
  // The second field is what the picture waits to see: a popup's name, or a text in the last two
  // rows. The info picture taps only the home button, and the info popup follows from the main one
  // because isTutorial is set.
  const ShowcasePicture pictures[] = {
      {"win_streak_start", "WTK_Popup_Start", {Step::Start(kShowcaseLevel)}},
      {"win_streak_info",
       "WTK_Popup_Info",
       {StartWith({.score = 1, .levelPass = 1, .isTutorial = true}), openMain,
        Step::Await("WTK_Popup_Info")}},
      {"win_streak_main_opening",
       kMain,
       {StartWith({.isStartEvent = true}), Step::Tap("_BtnContinue", "WTK_Popup_Start"),
        Step::Await(kMain)},
       2.5},
      {"win_streak_main_climbing",
       kMain,
       {StartWith({.score = 5, .levelPass = 4, .claimed = {1}, .popupCache = 3}), openMain},
       2.2},
      {"win_streak_main_falling",
       kMain,
       {StartWith({.score = 0, .levelPass = 3, .claimed = {1}, .popupCache = -4}),
        Step::Await(kMain)},
       1.6},
      {"win_streak_main_claimable", kMain, {StartWith(reached), openMain}, 2.5},
      {"win_streak_end",
       kEnd,
       {StartWith({.active = false, .score = 3, .levelPass = 3, .claimed = {3}}),
        Step::Await(kEnd)}},
      {"win_streak_end_claimed",
       kEnd,
       {StartWith({.active = false, .score = 2, .levelPass = 2, .claimed = {1, 2}}),
        Step::Await(kEnd)}},
      {"win_streak_end_none", kEnd, {StartWith({.active = false}), Step::Await(kEnd)}},
      {"win_streak_button", "1d 13h", {StartWith(reached)}},
      {"win_streak_button_teaser", "Level 21", {Step::Start(18)}},
  };
  // Appended, because the showcase is shared and may already hold other pictures.
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

void AddErrands(Showcase& showcase) {
  using Step = ShowcaseStep;
  // Claimed stays empty here, so the rungs reached at score 2 are still there for the _BtnClaim
  // step to collect.
  const Json run = Prefs({.score = 2, .levelPass = 2});
  const ShowcaseErrand errands[] = {
      {.name = "WinStreakClaim",
       .level = kShowcaseLevel,
       .prefs = run,
       .steps = {Step::Tap(kButton), Step::Await(kMain), Step::Wait(1),
                 Step::Gain("_BtnClaim", kMain), Step::Wait(2)}},
      EventShowcase::EndErrand("WinStreakEnd", kShowcaseLevel, run, kEnd),
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace

void Install() {
  Configs::Declare<WTKConfig, IWTKConfig>(WTKConfig::CONFIG_NAME);
  Configs::Declare<ScriptableWTK>(ScriptableWTK::FILE_NAME);
  // Ties the remote key to the same FILE_NAME that is declared above, so a remote value lands in
  // this config.
  RemoteBindings::Add(ScriptableWTK::REMOTE_KEY, ScriptableWTK::FILE_NAME);
  AddLossRow<WTK_LostLose, IWinStreakGameBridge>(ELiveOpsLoss::Streak, "win_streak/icon");
  // Both services sit on one node of the service scene, apart from the menu components further
  // down, which belong to the menu scene.
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("WinStreak");
    Services::Set<IWTKService>(node.Add<WTKManager>());
    Services::Set<IWinStreakGameBridge>(node.Add<WTKGameBridge>());
  });

  Popups::Add<WTK_Popup_Main>(WTK_Popup_Main::Build);
  Popups::Add<WTK_Popup_Start>(WTK_Popup_Start::Build);
  Popups::Add<WTK_Popup_Info>(WTK_Popup_Info::Build);
  Popups::Add<WTK_Popup_End>(WTK_Popup_End::Build);
  // WTK_ButtonCollector finds this button by searching the scenes, and does nothing when it is
  // absent.
  Slots::Add(kHomeLeftSlot, [](Node& column) { Mount(column, WinStreakHomeButton()); });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("WinStreakMenu");
    // The popup shower and the button collector take the same priority, so they share one place in
    // the menu's order.
    node.Add<WTK_PopupShower>().priority = Priority(EMenuOrder::WinStreak);
    node.Add<WTK_ButtonCollector>()._Priority = Priority(EMenuOrder::WinStreak);
  });
}

void AddToShowcase(Showcase& showcase) {
  AddPictures(showcase);
  AddErrands(showcase);
  // The start popup leads on to the ladder, whose own goes to the level; the end popup's confirms.
  for (const char* exit : {"_BtnContinue", "btnGotIt"}) showcase.exits.emplace_back(exit);
  // Keyed by the FILE_NAME that Install declares; under another key the IsEnable override would
  // not reach this config.
  showcase.quiet.emplace(ScriptableWTK::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::WinStreak
