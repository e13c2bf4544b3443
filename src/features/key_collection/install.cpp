#include "features/key_collection/install.h"

#include <fmt/core.h>

#include "board/dovez/dovez.h"
#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/key_collection/key_collector.h"
#include "features/key_collection/key_collector_factory.h"
#include "features/key_collection/key_collector_key.h"
#include "features/key_collection/keyclt_config.h"
#include "features/key_collection/keyclt_manager.h"
#include "features/key_collection/ui/key_bar.h"
#include "features/key_collection/ui/keyclt_button.h"
#include "features/key_collection/ui/keyclt_popups.h"
#include "features/live_events/display_cache.h"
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

constexpr Vec2 kKeyBarPlace{-160, -218};

// The level's keys and the bar they land on; normal levels only.
void BuildLevelScene(Node& scene) {
  scene.AddChild("KeyCollector_Factory").Add<KeyCollector_Factory>();
  Mount(AddCanvas(scene, "KeyCollection", sort_order::kPage),
        SafeRoot(Widget<KeyCollector_BarCurrency>("KeyCollector_BarCurrency",
                                                  KeyCollector_BarCurrency::Look)
                     .At(anchor::kTopRight, kKeyBarPlace)
                     .Do([](Node& node) {
                       Services::Set<IKeyCollectorBar, IKeyCollectorIntro>(
                           *node.Get<KeyCollector_BarCurrency>());
                     })));
}

// The button, with its turn in the home screen's button animations.
void BuildHomeButton(Node& parent) {
  Node& node = Mount(parent, Widget<KeyCLT_Button>("btnKeyCollection", KeyCLT_Button::Look));
  auto& collector = node.Add<KeyCLTButtonCollector>();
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
  RemoteBindings::Add(ScriptableKeyCLT::REMOTE_KEY, ScriptableKeyCLT::FILE_NAME);
  AddLossRow<KeyCollector_LostLose, IKeyCollectorGameBridge>(ELiveOpsLoss::Keys,
                                                             "key_collection/key");
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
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

// A run that started this week: the tests' clock stands on a Saturday, and the week ends on Monday.
Json RunAt(int score, int cache = 0, const char* claimed = "[]") {
  return Json::Object(
      {{KeyCLTDataHandle::kName,
        Json::Parse(fmt::format(R"({{"isActive": true, "isNConfirmedCompleted": true,
                                                    "endDate": 1773014400, "score": {},
                                                    "claimedRewardLevel": {},
                                                    "isStartEvent": false}})",
                                score, claimed))},
       {std::string(KeyCLTDataHandle::kName) + std::string(DisplayCache::kButton), cache}});
}

constexpr int kLevel = 20;
constexpr const char* kStart = "KeyCLT_Popup_Start";
constexpr const char* kMain = "KeyCLT_Popup_Main";

void OpenEnd() {
  App::OpenPopup<KeyCLT_Popup_End>(
      {GameRewardFactory::CreateCoinRewardData(150),
       GameRewardFactory::CreateBoosterRewardData(eBoosterType::Hammer, 2)});
}

void OpenInfo() { App::OpenPopup<KeyCLT_Popup_Info>(); }

// A move, so that giving up warns, and four keys that it would cost.
void HoldFourKeys() {
  for (const KeyCollector_Key* key : Scenes::FindAll<KeyCollector_Key>()) {
    if (auto* screw = key->GetNode().Parent()->Get<Dovez>(); screw && screw->TryMove()) break;
  }
  IKeyCollectorGameBridge::Service().SetKeyCount(4);
}

}  // namespace

void AddToShowcase(struct Showcase& showcase) {
  const Step home = Step::Start(kLevel, RunAt(14, 0, "[1, 2, 3]"));
  const Step finished = Step::Start(
      kLevel, RunAt(900, 0,
                    "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, "
                    "20, 21, 22, 23, 24, 25]"));
  const ShowcasePicture pictures[] = {
      {"keys_start", kStart, {Step::Start(16), Step::Await(kStart)}},
      {"keys_main", kMain, {home, Step::Tap("btnKeyCollection")}},
      {"keys_info_play",
       kStart,
       {home, Step::Tap("btnKeyCollection"), Step::Tap("_BtnInfo", kMain)}},
      {"keys_finished",
       "The Key Collection is over. Stay tuned for the next event!",
       {finished, Step::Tap("btnKeyCollection"), Step::Tap("_BtnInfo", kMain)}},
      {"keys_end", "KeyCLT_Popup_End", {home, Step::Stage(OpenEnd)}},
      {"keys_how", "KeyCLT_Popup_Info", {home, Step::Stage(OpenInfo)}},
      {"keys_button", "Play", {home}},
      {"keys_button_fill", "Play", {Step::Start(kLevel, RunAt(14, 9, "[1]"))}, 1.2},
      {"keys_button_locked", "Level 16", {Step::Start(13)}},
      {"keys_button_toast",
       "Unlock at level 16",
       {Step::Start(13), Step::Tap("btnKeyCollection")},
       0.6},
      {"keys_level", "Level 20", {home, Step::Play()}, 3},
      {"keys_lose_row",
       "PopupWarningLose_LiveOps",
       {home, Step::Play(), Step::Wait(2), Step::Stage(HoldFourKeys), Step::Wait(1.5),
        Step::Tap("btnPause"), Step::Tap("btnHome", "PopupPause"),
        Step::Tap("btnQuit", "PopupWarningLose_Live")}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
  const ShowcaseErrand errands[] = {
      {.name = "KeyCollectionButton",
       .level = kLevel,
       .prefs = RunAt(2, 0),
       // The filled steps pay one by one on the home screen after the win; a kill among them
       // leaves the rest to be paid at the next visit.
       .steps = {Step::Win()}},
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
  showcase.exits.push_back("btnOk");
  showcase.quiet.emplace(ScriptableKeyCLT::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::KeyCollection
