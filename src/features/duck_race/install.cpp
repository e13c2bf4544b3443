/*
 * Plugs the duck race into the app and supplies its pictures and errands for the showcase gallery.
 * Install declares the configs and registers callbacks and builders, which add the manager, the
 * game bridge, the home button, the level-end panel and the popups to the scenes and slots that
 * they are handed. AddToShowcase works from saved runs: a ShowcaseRun states the race's situation,
 * Prefs turns it into stored preferences, and StartWith makes those the opening step of a picture.
 * The steps after it find buttons and popups by names held as text, so these strings have to match
 * the names that the UI gives them.
 */
#include "features/duck_race/install.h"

#include <string>
#include <vector>

#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "features/duck_race/dr_config.h"
#include "features/duck_race/dr_data.h"
#include "features/duck_race/dr_game_bridge.h"
#include "features/duck_race/dr_manager.h"
#include "features/duck_race/ui/dr_button.h"
#include "features/duck_race/ui/dr_mini_popup.h"
#include "features/duck_race/ui/dr_popup_main.h"
#include "features/duck_race/ui/dr_popups.h"
#include "features/live_events/event_showcase.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/app.h"
#include "ui/popups/popups.h"

namespace boltara::DuckRace {
namespace {

// The gallery's clock stands on a Saturday, 2026-03-07. The saved runs below end with the window
// that opens on the Monday after, as errands that run after others' late clocks find them running;
// the end's errand ends its run at that Monday.
constexpr int kShowcaseLevel = 30;
// Unix seconds for Friday 2026-03-13, 00:00 UTC: the Monday below plus four days, 1773014400 + 4 *
// 86400 = 1773360000. The picture duck_race_button looks for "5d 13h", which is the time left at
// 11:00 UTC on Saturday the 7th, so moving this end means changing that text too.
constexpr int kShowcaseRunEnd = 1773360000;
constexpr int kMondayAfter = 1773014400;
constexpr int kPanelLevel = 27;
// Rivals whose next levels lie far ahead, so that they stand still in the pictures.
constexpr int kFarAhead = 2000000000;
constexpr const char* kStart = "DR_Popup_Start";
constexpr const char* kMain = "DR_Popup_Main";
constexpr const char* kEnd = "DR_Popup_End";
// The same text names the button in DuckRaceHomeButton. The taps below go by it, and the compiler
// can't tell if the two drift apart.
constexpr const char* kButton = "btnDuckRace";

// Five names are enough for the fullest race here, the six-lane picture with its five rivals.
// Prefs wraps round the list, so a sixth rival would be called Mia Keller again.
constexpr const char* kRivalNames[] = {"Mia Keller", "Lucas Moreau", "Sofia Rossi", "Kenji Sato",
                                       "Ana Silva"};

// A saved run, for the gallery and the errands to start from.
struct ShowcaseRun {
  // The runs below name just the fields that differ from these defaults. Designated initialisers
  // must follow the order of declaration, so moving a field here stops the runs that use it from
  // compiling.
  bool active = true;
  bool isStartEvent = false;
  bool isTutorial = false;
  bool isGetStartBonus = false;
  int stage = 1;
  int score = 0;
  std::vector<int> rivals;
  bool playerWon = false;
  bool rivalWon = false;
  bool confirmed = false;
  // The three caches are not part of DRData: Prefs stores them beside it.
  int popupCache = 0;
  int buttonCache = 0;
  std::vector<int> rivalCache;
  int end = kShowcaseRunEnd;
};

// Writes a run in the form in which the game saves it, so that a picture starts from stored state
// instead of playing up to it. The flags set to constants are alike for the runs here: the event
// has been joined before, and its completion counts as confirmed. What varies comes from the run.
Json Prefs(const ShowcaseRun& run) {
  DRData data;
  data.isActive = run.active;
  data.isNConfirmedCompleted = true;
  data.endDate = run.end;
  data.isStartEvent = run.isStartEvent;
  data.isTutorial = run.isTutorial;
  data.isWorked = true;
  data.isFirstJoin = false;
  data.isGetStartBonus = run.isGetStartBonus;
  data.isStageConfirmed = run.confirmed;
  data.score = run.score;
  data.isPWin = run.playerWon;
  data.isBWin = run.rivalWon;
  data.raceStage = run.stage;
  // A run without rivals leaves the bots as DRData makes them. The button treats an empty list as
  // a race not yet begun and shows "Start".
  if (!run.rivals.empty()) {
    std::vector<DRBotData> bots;
    for (size_t i = 0; i < run.rivals.size(); ++i) {
      // The index alone decides how a rival looks, so the pictures come out alike each time. For
      // five rivals the avatars are 2, 3, 4, 5, 6 and the frames 1, 2, 3, 1, 2. The single journey
      // is a win at kFarAhead.
      bots.push_back({.name = kRivalNames[i % std::size(kRivalNames)],
                      .score = run.rivals[i],
                      .idAvatar = static_cast<int>(i) + 2,
                      .idFrame = static_cast<int>(i % 3) + 1,
                      .botJourneys = {{.isWin = true, .time = kFarAhead}}});
    }
    data.bots = std::move(bots);
  }
  const std::string key = DRDataHandle::kName;
  Json prefs = EventShowcase::Prefs(key, ToJson(data), run.popupCache, run.buttonCache);
  // The rivals' cache is stored as a string of JSON, hence the Dump: {1, 0, -1} becomes the text
  // of an array. Its key is the data's own name with a suffix, and a run that sets no cache still
  // writes an empty array.
  prefs.Set(key + "_ScoreBotPopupCache", ToJson(run.rivalCache).Dump());
  return prefs;
}

// Pictures of the home screen use the default level; those of the panel after a won level pass
// kPanelLevel instead.
ShowcaseStep StartWith(const ShowcaseRun& run, int level = kShowcaseLevel) {
  return ShowcaseStep::Start(level, Prefs(run));
}

void OpenInfo() { App::OpenPopup<DR_Popup_Info>(); }

// The second race, under way.
ShowcaseRun Racing() { return {.stage = 2, .score = 2, .rivals = {1, 3, 0, 2}}; }

// The race from its start, as it moves.
void AddRacePictures(Showcase& showcase) {
  using Step = ShowcaseStep;
  // A tap opens the main popup just when the race is neither at its start event nor confirmed, as
  // DR_Button::OpenEvent decides. The runs paired with this step therefore leave isStartEvent and
  // confirmed unset; with either of them set, the tap would bring up the start popup.
  const Step openMain = Step::Tap(kButton);
  const ShowcaseRun racing = Racing();
  const ShowcasePicture pictures[] = {
      {"duck_race_start", kStart, {StartWith({.isStartEvent = true}), Step::Await(kStart)}},
      {"duck_race_info", "DR_Popup_Info", {StartWith(racing), Step::Stage(OpenInfo)}},
      {"duck_race_searching",
       "DR_Popup_Searching",
       {StartWith({.isStartEvent = true}), Step::Await(kStart), Step::Tap("_BtnStart", kStart),
        Step::Await("DR_Popup_Searching")},
       1},
      {"duck_race_main", kMain, {StartWith(racing), openMain}},
      {"duck_race_main_moving",
       kMain,
       {StartWith({.stage = 1,
                   .score = 2,
                   .rivals = {1, 2, 0},
                   .popupCache = 1,
                   .rivalCache = {1, 0, -1}}),
        openMain},
       3},
      {"duck_race_main_six_lanes",
       kMain,
       {StartWith({.stage = 4, .score = 3, .rivals = {2, 4, 1, 0, 5}}), openMain}},
      {"duck_race_main_won",
       kMain,
       {StartWith(
            {.stage = 1, .score = 3, .rivals = {1, 2, 0}, .playerWon = true, .popupCache = 1}),
        Step::Await(kMain)},
       3.5},
      {"duck_race_main_lost",
       kMain,
       {StartWith({.stage = 1,
                   .score = 1,
                   .rivals = {3, 2, 0},
                   .rivalWon = true,
                   .rivalCache = {1, 0, 0}}),
        openMain},
       3.5},
  };
  // Appended, so the pictures that the showcase already holds stay as they are. The array is const
  // and its entries are copied.
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

// The run's end, the panel after a won level, and the home button.
void AddAroundPictures(Showcase& showcase) {
  using Step = ShowcaseStep;
  const ShowcaseRun racing = Racing();
  // The two end pictures start with the run already inactive and await the end popup without a
  // tap. They differ in the score and in whether the player won: 4 with a win, 1 without.
  const ShowcasePicture pictures[] = {
      {"duck_race_end",
       kEnd,
       {StartWith(
            {.active = false, .stage = 2, .score = 4, .rivals = {1, 3, 0, 2}, .playerWon = true}),
        Step::Await(kEnd)}},
      {"duck_race_end_empty",
       kEnd,
       {StartWith({.active = false, .stage = 2, .score = 1, .rivals = {1, 3, 0, 2}}),
        Step::Await(kEnd)}},
      // The first level above the unlock level, which touches win in good time.
      {"duck_race_mini_standings",
       "PopupWin",
       {StartWith(racing, kPanelLevel), Step::Play(), Step::Win()},
       3},
      {"duck_race_mini_join",
       "PopupWin",
       {StartWith(
            {.stage = 1, .score = 3, .rivals = {1, 2, 0}, .playerWon = true, .confirmed = true},
            kPanelLevel),
        Step::Play(), Step::Win()},
       3},
      // A race won on an earlier level, and not yet claimed.
      {"duck_race_mini_won",
       "PopupWin",
       {StartWith({.stage = 1, .score = 3, .rivals = {1, 2, 0}, .playerWon = true}, kPanelLevel),
        Step::Play(), Step::Win()},
       3},
      {"duck_race_button", "5d 13h", {StartWith(racing)}},
      {"duck_race_button_won",
       "Claim!",
       {StartWith({.stage = 1, .score = 3, .rivals = {1, 2, 0}, .playerWon = true})}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

// Errands start from saved runs as the pictures do. The claim starts from a race that is won but
// unconfirmed, so the tap on the button leads to the main popup, where the claim button is. The
// end's errand keeps the run active and sets its end to kMondayAfter, unlike the end pictures,
// which start after the run is over.
void AddErrands(Showcase& showcase) {
  using Step = ShowcaseStep;
  const ShowcaseErrand errands[] = {
      // The race is confirmed and its reward owed in one frame; a kill before Collect pays it at
      // the next start.
      {.name = "DuckRaceClaim",
       .level = kShowcaseLevel,
       .prefs = Prefs({.stage = 1, .score = 3, .rivals = {1, 2, 0}, .playerWon = true}),
       .steps = {Step::Tap(kButton), Step::Await(kMain), Step::Wait(3),
                 Step::Gain("_BtnClaim", kMain), Step::Wait(2)}},
      EventShowcase::EndErrand("DuckRaceEnd", kShowcaseLevel,
                               Prefs({.stage = 2,
                                      .score = 4,
                                      .rivals = {1, 3, 0, 2},
                                      .playerWon = true,
                                      .end = kMondayAfter}),
                               kEnd),
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace

// Creates no component itself: the lambdas below do so when they are handed a scene or a column.
// The remote binding uses the same FILE_NAME as the declaration above it, which ties the remote
// key to that config.
void Install() {
  Configs::Declare<DRConfig, IDRConfig>(DRConfig::CONFIG_NAME);
  Configs::Declare<ScriptableDR>(ScriptableDR::FILE_NAME);
  RemoteBindings::Add(ScriptableDR::REMOTE_KEY, ScriptableDR::FILE_NAME);
  AddLossRow<DR_LostLose, IDuckRaceGameBridge>(ELiveOpsLoss::DuckRace, "duck_race/icon");
  // Both components sit on one node and are published under their interfaces. The button code asks
  // for IDRService and the loss row names IDuckRaceGameBridge, so neither depends on the concrete
  // class.
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("DuckRace");
    Services::Set<IDRService>(node.Add<DRManager>());
    Services::Set<IDuckRaceGameBridge>(node.Add<DRGameBridge>());
  });

  Popups::Add<DR_Popup_Main>(DR_Popup_Main::Build);
  Popups::Add<DR_Popup_Start>(DR_Popup_Start::Build);
  Popups::Add<DR_Popup_Searching>(DR_Popup_Searching::Build);
  Popups::Add<DR_Popup_Info>(DR_Popup_Info::Build);
  Popups::Add<DR_Popup_End>(DR_Popup_End::Build);
  Slots::Add(kHomeLeftSlot, [](Node& column) { Mount(column, DuckRaceHomeButton()); });
  Slots::Add(kLevelEndEventsSlot, [](Node& column) { Mount(column, DuckRaceMiniPanel()); });
  // The popup shower and the button collector take the same menu order, which gives the duck race
  // one place among the features both for its popups and for its button's animation.
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("DuckRaceMenu");
    node.Add<DR_PopupShower>().priority = Priority(EMenuOrder::DuckRace);
    node.Add<DR_ButtonCollector>()._Priority = Priority(EMenuOrder::DuckRace);
  });
}

void AddToShowcase(Showcase& showcase) {
  AddRacePictures(showcase);
  AddAroundPictures(showcase);
  AddErrands(showcase);
  // The start popup leads on to the race, and the race's own close goes home.
  for (const char* exit : {"_BtnStart", "_BtnContinue", "btnGotIt"})
    showcase.exits.emplace_back(exit);
  // Stored under the file name that Install declares, this JSON replaces no field other than
  // IsEnable, which it turns off.
  showcase.quiet.emplace(ScriptableDR::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::DuckRace
