#include "features/pinata_party/install.h"

#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "features/live_events/event_showcase.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "features/pinata_party/pinata_collector.h"
#include "features/pinata_party/pinata_config.h"
#include "features/pinata_party/pinata_data.h"
#include "features/pinata_party/pinata_game_bridge.h"
#include "features/pinata_party/pinata_manager.h"
#include "features/pinata_party/ui/pinata_character.h"
#include "features/pinata_party/ui/pp_button.h"
#include "features/pinata_party/ui/pp_popup_main.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/popups/popups.h"

namespace boltara::PinataParty {
namespace {

// The gallery's clock stands on a Saturday, 2026-03-07, between two windows; the saved runs below
// end with the window that opens on the Monday after, so that they are found running.
constexpr int kShowcaseLevel = 30;
constexpr int kShowcaseRunEnd = 1773360000;
constexpr const char* kMain = "PinataParty_Popup_Main";
constexpr const char* kButton = "btnPinataParty";

// A saved run on the beginner's set, 10, 25, 50 and 80 candies.
struct ShowcaseRun {
  bool active = true;
  bool confirmed = false;
  bool isStartEvent = false;
  int score = 0;
  int levelPinata = 0;
  int claimed = 0;
  int popupCache = 0;
  int buttonCache = 0;
};

Json Prefs(const ShowcaseRun& run) {
  PinataPartyData data;
  data.isActive = run.active;
  data.isNConfirmedCompleted = !run.confirmed;
  data.endDate = kShowcaseRunEnd;
  data.score = run.score;
  data.levelPinata = run.levelPinata;
  data.pinataClaimed = run.claimed;
  data.isStartEvent = run.isStartEvent;
  data.mlsId = kFirstSet;
  return EventShowcase::Prefs(PinataPartyDataHandle::kName, ToJson(data), run.popupCache,
                              run.buttonCache);
}

ShowcaseStep StartWith(const ShowcaseRun& run) {
  return ShowcaseStep::Start(kShowcaseLevel, Prefs(run));
}

// Pinata 0 is smashed, pinata 1 reached and glowing.
constexpr ShowcaseRun kClaimable{.score = 30, .levelPinata = 2, .claimed = 1};

void AddPictures(Showcase& showcase) {
  using Step = ShowcaseStep;
  const Step openMain = Step::Tap(kButton);
  const ShowcasePicture pictures[] = {
      {"pinata_party_start", kMain, {StartWith({.isStartEvent = true}), Step::Await(kMain)}},
      {"pinata_party_main_chain",
       kMain,
       {StartWith({.score = 30, .popupCache = 30}), openMain},
       4.5},
      {"pinata_party_main_claim", kMain, {StartWith(kClaimable), openMain}},
      {"pinata_party_break",
       kMain,
       {StartWith(kClaimable), openMain, Step::Wait(1), Step::Tap("_BtnClaim", kMain)},
       1.5},
      {"pinata_party_rewards",
       kMain,
       {StartWith(kClaimable), openMain, Step::Wait(1), Step::Tap("_BtnClaim", kMain),
        Step::Tap("_BtnBreak", kMain)},
       2.5},
      {"pinata_party_completed",
       kMain,
       {StartWith({.score = 82, .levelPinata = 4, .claimed = 4}), openMain}},
      {"pinata_party_over",
       kMain,
       {StartWith({.active = false, .score = 12, .levelPinata = 1, .claimed = 1}),
        Step::Await(kMain)}},
      {"pinata_party_button", "5d 13h", {StartWith({.score = 14, .levelPinata = 1, .claimed = 1})}},
      {"pinata_party_button_smash",
       "Smash!",
       {StartWith({.score = 12, .levelPinata = 0, .buttonCache = 3})},
       3},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

// The popup's opening is not the gain: the bar claims pinata 0 after its entrance, its wait and a
// fill.
constexpr double kSecondsToAutoClaim = 3;

ShowcaseStep AutoClaimGain() {
  ShowcaseStep gain = ShowcaseStep::Gain(kButton);
  gain.seconds = kSecondsToAutoClaim;
  return gain;
}

void AddErrands(Showcase& showcase) {
  using Step = ShowcaseStep;
  const ShowcaseErrand errands[] = {
      // Pinata 0 is claimed by the bar with its rewards owed in one frame, and they are struck
      // off as they fly up; what a kill leaves owed is paid at the next start.
      {.name = "PinataPartyAutoClaim",
       .level = kShowcaseLevel,
       .prefs = Prefs({.score = 30, .popupCache = 30}),
       .steps = {AutoClaimGain(), Step::Await(kMain), Step::Wait(5)}},
      // The smash records the claim and owes the rewards; Collect pays them.
      {.name = "PinataPartySmash",
       .level = kShowcaseLevel,
       .prefs = Prefs(kClaimable),
       .steps = {Step::Tap(kButton), Step::Await(kMain), Step::Wait(1),
                 Step::Tap("_BtnClaim", kMain), Step::Wait(1), Step::Gain("_BtnBreak", kMain),
                 Step::Wait(2), Step::Tap("btnCollect", kMain), Step::Wait(2)}},
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace

void Install() {
  Configs::Declare<PinataPartyConfig, IPinataPartyConfig>(PinataPartyConfig::CONFIG_NAME);
  Configs::Declare<ScriptablePinataParty>(ScriptablePinataParty::FILE_NAME);
  RemoteBindings::Add(ScriptablePinataParty::REMOTE_KEY, ScriptablePinataParty::FILE_NAME);
  AddLossRow<PinataParty_Lose, IPinataPartyGameBridge>(ELiveOpsLoss::Pinata, "pinata_party/candy");
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("PinataParty");
    Services::Set<IPinataPartyService>(node.Add<PinataPartyManager>());
    Services::Set<IPinataPartyGameBridge>(node.Add<PinataPartyGameBridge>());
    Services::Set<IPinataPartyCollector>(node.Add<PinataParty_Collector>());
  });

  Popups::Add<PinataParty_Popup_Main>(PinataParty_Popup_Main::Build);
  // On the right, which has room for it on the shortest screen while every event runs.
  Slots::Add(kHomeRightSlot,
             [](Node& column) { Mount(column, PinataPartyHomeButton(kPinataSlots)); });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("PinataPartyMenu");
    node.Add<PinataParty_PopupShower>().priority = Priority(EMenuOrder::PinataParty);
    node.Add<PinataParty_ButtonCollector>()._Priority = Priority(EMenuOrder::PinataParty);
  });
}

void AddToShowcase(Showcase& showcase) {
  AddPictures(showcase);
  AddErrands(showcase);
  // The popup's own Continue closes it; the smash leads on to Collect.
  for (const char* exit : {"_BtnContinue", "_BtnBreak"}) showcase.exits.emplace_back(exit);
  showcase.quiet.emplace(ScriptablePinataParty::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::PinataParty
