/*
 * Fills the main category with entries that work directly on the game's services, and with a
 * switch for each feature's category. A switch runs ToggleOptionContainer, which either creates
 * the feature's container and lists it in the console, or takes it off the list and lets it go.
 * The container fields start null, so a feature's category is absent until its button is pressed.
 */
#include "devtools/console/sr_options.h"

#include "contracts/coins.h"
#include "contracts/level_data.h"
#include "contracts/scene_flow.h"
#include "devtools/console/containers/cheat_ads.h"
#include "devtools/console/containers/cheat_events.h"
#include "devtools/console/containers/cheat_live_quest.h"
#include "devtools/console/containers/cheat_play.h"
#include "devtools/console/containers/cheat_services.h"
#include "devtools/console/options_console.h"
#include "devtools/creative/cheat_creative.h"
#include "devtools/overlays/canvas_dda_stat.h"
#include "ostra/debugger/sdk_debugger.h"
#include "ui/app.h"

namespace boltara {
namespace {

// Coin, Level and ShowSdkDebugger share -100 and stay in that order, ToggleGamePlayStat follows at
// -99, and the feature switches come last with the default 0.
constexpr int kFirst = -100;
constexpr int kSecond = -99;

// Below the first level there is none to start, and the saved level would fail every later start.
// A field left as the game closes has no game to start it in.
bool StartLevel(int level) {
  if (level < 1 || !Services::TryGet<IMainController>()) return false;
  // The level is stored first, because App::Play is not told which one to start.
  ILevelPersistentDataService::Service().SetLevel(level);
  App::Play();
  return true;
}

}  // namespace

// `current` is the state of the switch as well as a hold on the container: null means that the
// category is hidden. It is taken by reference so that the caller's field changes with it.
void SROptions::ToggleOptionContainer(std::shared_ptr<BaseCheat>& current,
                                      const std::function<std::shared_ptr<BaseCheat>()>& create) {
  OptionsConsole* console = OptionsConsole::TryGet();
  if (!console) return;
  if (current) {
    // The console finds the container by its address, so `current` is let go only after the
    // removal. The next press creates a new container, which has none of this one's own state.
    console->RemoveOptionContainer(*current);
    current = nullptr;
    return;
  }
  current = create();
  console->AddOptionContainer(current);
}

SROptions* SROptions::Current() {
  OptionsConsole* console = OptionsConsole::TryGet();
  return console ? &console->Current() : nullptr;
}

SROptions::SROptions() {
  // The type_identity argument only carries T, so that the calls below can name a type without
  // spelling out a template call on a lambda. The returned closure refers to the member itself,
  // not to this lambda's parameter, so it stays valid after the constructor returns, for as long
  // as this object lives. The container is made on the press, not here.
  const auto toggle = [this]<class T>(std::shared_ptr<BaseCheat>& field, std::type_identity<T>) {
    return [this, &field] { ToggleOptionContainer(field, [] { return std::make_shared<T>(); }); };
  };
  SetEntries(
      OptionList(CategoryName)
          .Number(
              "Coin", [] { return ICoinService::Service().GetCoin(); },
              [](double value) { ICoinService::Service().SetCoin(WholeNumber(value)); }, kFirst)
          .Integer(
              "Level", [] { return ILevelPersistentDataService::Service().GetCurrentLevel(); },
              [](int level) {
                // A refused level, such as 0, leaves the panel open, and its next refresh shows
                // the current level again.
                if (StartLevel(level)) HideOptions();
              },
              kFirst)
          .Button(
              "ShowSdkDebugger", [] { ostra::SdkDebugger::Show(); }, kFirst)
          .Button(
              "ToggleGamePlayStat", [] { CanvasDDAStat::ToggleStat(); }, kSecond)
          .Button("Ads", toggle(_ads, std::type_identity<CheatAds>()))
          .Button("Adjust", toggle(_adjust, std::type_identity<CheatAdjust>()))
          .Button("AutoTest", toggle(_autoTest, std::type_identity<CheatAutoTest>()))
          .Button("BattlePass", toggle(_battlePass, std::type_identity<CheatBP>()))
          .Button("Creative", toggle(_creative, std::type_identity<CheatCreative>()))
          .Button("Diversity", toggle(_diversity, std::type_identity<CheatDiversity>()))
          .Button("Firebase", toggle(_firebase, std::type_identity<CheatFirebase>()))
          .Button("Gameplay", toggle(_gameplay, std::type_identity<CheatGameplay>()))
          .Button("GameResources", toggle(_gameResources, std::type_identity<CheatGameResources>()))
          .Button("KeyCollection", toggle(_keyCollection, std::type_identity<CheatKeyCollection>()))
          .Button("SalePack", toggle(_salePack, std::type_identity<CheatSale>()))
          .Button("WinStreak", toggle(_WinStreak, std::type_identity<CheatWinSteark>()))
          .Button("DuckRace", toggle(_DuckRace, std::type_identity<CheatDuckRace>()))
          .Button("MagicCauldron", toggle(_MagicCauldron, std::type_identity<CheatMagicCauldron>()))
          .Button("DailyChallenge",
                  toggle(_DailyChallenge, std::type_identity<CheatDailyChallenge>()))
          .Button("PinataParty", toggle(_PinataParty, std::type_identity<CheatPinataParty>()))
          .Button("LiveAndQuest", toggle(_liveQuest, std::type_identity<CheatLiveQuest>())));
}

}  // namespace boltara
