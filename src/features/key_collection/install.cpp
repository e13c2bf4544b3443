/*
 * Plugs the key collection event into the app and into the showcase. Install declares the configs,
 * hangs services and nodes on the service, game and menu scenes, and registers the home button,
 * loss row and popups. AddToShowcase describes pictures and errands instead: a ShowcaseRun becomes
 * saved prefs, and scripted steps start from those and tap through to a screen. The steps find
 * buttons and popups by name, so a renamed node has to be renamed here too.
 */
#include "features/key_collection/install.h"

#include <numeric>
#include <vector>

#include "board/dovez/dovez.h"
#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "features/key_collection/key_collector.h"
#include "features/key_collection/key_collector_factory.h"
#include "features/key_collection/key_collector_key.h"
#include "features/key_collection/keyclt_config.h"
#include "features/key_collection/keyclt_data.h"
#include "features/key_collection/keyclt_manager.h"
#include "features/key_collection/ui/key_bar.h"
#include "features/key_collection/ui/keyclt_button.h"
#include "features/key_collection/ui/keyclt_popups.h"
#include "features/live_events/event_showcase.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/app.h"
#include "ui/popups/popups.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara::KeyCollection {
namespace {

// Measured from the top right corner: both parts are negative, so the bar lies to the left of it
// and below.
constexpr Vec2 kKeyBarPlace{-160, -218};

// The level's keys and the bar they land on; normal levels only.
void BuildLevelScene(Node& scene) {
  // The factory hands its own node to each key as the root of its flight. A key whose root is gone
  // when its screw first moves is destroyed without being counted.
  scene.AddChild("KeyCollector_Factory").Add<KeyCollector_Factory>();
  Mount(AddCanvas(scene, "KeyCollection", sort_order::kPage),
        SafeRoot(Widget<KeyCollector_BarCurrency>("KeyCollector_BarCurrency",
                                                  KeyCollector_BarCurrency::Look)
                     .At(anchor::kTopRight, kKeyBarPlace)
                     .Do([](Node& node) {
                       // One bar answers for both interfaces. Keys look up IKeyCollectorBar when
                       // their screw first moves, and destroy themselves uncounted if there is
                       // none.
                       Services::Set<IKeyCollectorBar, IKeyCollectorIntro>(
                           *node.Get<KeyCollector_BarCurrency>());
                     })));
}

// The button, with its turn in the home screen's button animations.
void BuildHomeButton(Node& parent) {
  Node& node = Mount(parent, Widget<KeyCLT_Button>("btnKeyCollection", KeyCLT_Button::Look));
  auto& collector = node.Add<KeyCLTButtonCollector>();
  // Install gives KeyCLTPopupShower the same EMenuOrder entry, so the button's animation and the
  // event's popups share one place in the order.
  collector._Priority = Priority(EMenuOrder::KeyCollection);
  collector._Btn = *node.Get<KeyCLT_Button>();
}

void AddPopups() {
  Popups::Add<KeyCLT_Popup_Start>(KeyCLT_Popup_Start::Build);
  Popups::Add<KeyCLT_Popup_Main>(KeyCLT_Popup_Main::Build);
  Popups::Add<KeyCLT_Popup_End>(KeyCLT_Popup_End::Build);
  Popups::Add<KeyCLT_Popup_Info>(KeyCLT_Popup_Info::Build);
}

}  // namespace

void Install() {
  Configs::Declare<KeyCLTConfig, IKeyCLTConfig>(KeyCLTConfig::CONFIG_NAME);
  Configs::Declare<ScriptableKeyCLT>(ScriptableKeyCLT::FILE_NAME);
  // Binds the remote key to the file name declared on the line before; the two must agree for
  // remote values to reach this config.
  RemoteBindings::Add(ScriptableKeyCLT::REMOTE_KEY, ScriptableKeyCLT::FILE_NAME);
  AddLossRow<KeyCollector_LostLose, IKeyCollectorGameBridge>(ELiveOpsLoss::Keys,
                                                             "key_collection/key");
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    // KeyCollector needs IKeyCLTService and asks it in IsActive before each change of the count,
    // so the manager is added and registered first.
    Node& node = scene.AddChild("KeyCollection");
    Services::Set<IKeyCLTService>(node.Add<KeyCLTManager>());
    Services::Set<IKeyCollectorGameBridge>(node.Add<KeyCollector>());
  });
  Scenes::Add(GAME_SCENE, BuildLevelScene);
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    scene.AddChild("KeyCLTPopupShower").Add<KeyCLTPopupShower>().priority =
        Priority(EMenuOrder::KeyCollection);
  });
  Slots::Add(kHomeLeftSlot, BuildHomeButton);
  AddPopups();
}

namespace {

using Step = ShowcaseStep;

// The tests' clock stands on a Saturday, and the week's run ends on the Monday after.
constexpr int kShowcaseWeekEnd = 1773014400;
// Past the start level of 16. For playing level 20, GetKeyCount takes index (20 - 16) % 5 = 4,
// which gives 9 keys.
constexpr int kShowcaseLevel = 20;
// Finished marks steps 1 to 25 as claimed; with a longer list of milestones the run would no
// longer be finished.
constexpr int kSteps = 25;
constexpr const char* kStart = "KeyCLT_Popup_Start";
constexpr const char* kMain = "KeyCLT_Popup_Main";
constexpr const char* kButton = "btnKeyCollection";

// A saved run that started this week, for the gallery and the errands to start from.
struct ShowcaseRun {
  int score = 0;
  std::vector<int> claimed;
  // Keys already included in the score, as AddScore raises both. A score of 14 with a cache of 9
  // is a run that stood at 5 before its last keys came in.
  int buttonCache = 0;
};

// Leaves isStartEvent at its default of false, which means that the start popup has already been
// shown for this run.
Json Prefs(const ShowcaseRun& run) {
  KeyCLTData data;
  data.isActive = true;
  data.isNConfirmedCompleted = true;
  data.endDate = kShowcaseWeekEnd;
  data.score = run.score;
  data.claimedRewardLevel = run.claimed;
  return EventShowcase::Prefs(KeyCLTDataHandle::kName, ToJson(data), 0, run.buttonCache);
}

ShowcaseStep StartWith(const ShowcaseRun& run) { return Step::Start(kShowcaseLevel, Prefs(run)); }

// Every step claimed.
ShowcaseRun Finished() {
  // The parentheses size the vector to 25 zeros, where braces would make a single element of 25.
  // iota then overwrites them with 1 to 25, as step numbers start at 1.
  ShowcaseRun run{.score = 900, .claimed = std::vector<int>(kSteps)};
  std::iota(run.claimed.begin(), run.claimed.end(), 1);
  return run;
}

// Opens the end popup directly with fixed rewards, so the picture does not depend on a run really
// ending.
void OpenEnd() {
  App::OpenPopup<KeyCLT_Popup_End>(
      {GameRewardFactory::CreateCoinRewardData(150),
       GameRewardFactory::CreateBoosterRewardData(eBoosterType::Hammer, 2)});
}

void OpenInfo() { App::OpenPopup<KeyCLT_Popup_Info>(); }

// A move, so that giving up warns, and four keys that it would cost.
void HoldFourKeys() {
  // A key still in place is a child of its screw's node, so the parent holds the Dovez. A key in
  // flight hangs below the factory, yields null and is passed over. The loop stops at the first
  // screw that moves.
  for (const KeyCollector_Key* key : Scenes::FindAll<KeyCollector_Key>()) {
    if (auto* screw = key->GetNode().Parent()->Get<Dovez>(); screw && screw->TryMove()) break;
  }
  // Replaces the count rather than adding to it, and does nothing while the event is inactive.
  IKeyCollectorGameBridge::Service().SetKeyCount(4);
}

// The theme kit has a dialog of that name too, hence the tag.
void AddPictures(struct Showcase& showcase) {
  const Step home = StartWith({.score = 14, .claimed = {1, 2, 3}});
  const Step openMain = Step::Tap(kButton);
  // The runs at level 13 show the locked button, since the event starts at 16. The lose row is
  // reached by holding keys first, then leaving through the pause popup and the quit warning.
  const ShowcasePicture pictures[] = {
      {"keys_start", kStart, {Step::Start(16), Step::Await(kStart)}},
      {"keys_main", kMain, {home, openMain}},
      // At the first step the list opens at its foot.
      {"keys_main_first_step", kMain, {StartWith({.score = 1}), openMain}},
      {"keys_info_play", kStart, {home, openMain, Step::Tap("_BtnInfo", kMain)}},
      {"keys_finished",
       "The Key Collection is over. Stay tuned for the next event!",
       {StartWith(Finished()), openMain, Step::Tap("_BtnInfo", kMain)}},
      {"keys_end", "KeyCLT_Popup_End", {home, Step::Stage(OpenEnd)}},
      {"keys_how", "KeyCLT_Popup_Info", {home, Step::Stage(OpenInfo)}},
      {"keys_button", "Play", {home}},
      {"keys_button_fill",
       "Play",
       {StartWith({.score = 14, .claimed = {1}, .buttonCache = 9})},
       1.2},
      {"keys_button_locked", "Level 16", {Step::Start(13)}},
      {"keys_button_toast", "Unlock at level 16", {Step::Start(13), openMain}, 0.6},
      {"keys_level", "Level 20", {home, Step::Play()}, 3},
      {"keys_lose_row",
       "PopupWarningLose_LiveOps",
       {home, Step::Play(), Step::Wait(2), Step::Stage(HoldFourKeys), Step::Wait(1.5),
        Step::Tap("btnPause"), Step::Tap("btnHome", "PopupPause"),
        Step::Tap("btnQuit", "PopupWarningLose_Live")}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

void AddErrands(struct Showcase& showcase) {
  // Starts with no step claimed, so any step that the win fills is still to be paid.
  const ShowcaseErrand errands[] = {
      {.name = "KeyCollectionButton",
       .level = kShowcaseLevel,
       .prefs = Prefs({.score = 2}),
       // The filled steps pay one by one on the home screen after the win; a kill among them
       // leaves the rest to be paid at the next visit.
       .steps = {Step::Win()}},
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace

void AddToShowcase(struct Showcase& showcase) {
  AddPictures(showcase);
  AddErrands(showcase);
  showcase.exits.emplace_back("btnOk");
  // Keyed by the file name under which Install declares the config, so that this JSON turns the
  // event off.
  showcase.quiet.emplace(ScriptableKeyCLT::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::KeyCollection
