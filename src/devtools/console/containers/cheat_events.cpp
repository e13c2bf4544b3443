#include "devtools/console/containers/cheat_events.h"

#include "contracts/battle_pass.h"
#include "contracts/daily_challenge.h"
#include "contracts/duck_race.h"
#include "contracts/live_events.h"
#include "contracts/starter_pack.h"
#include "contracts/win_streak.h"
#include "framework/prefs/vprefs.h"

namespace boltara {
namespace {

double Zero() { return 0; }

// A switch in the preferences, read anew at every use.
OptionList& Switch(OptionList& list, std::string name, const char* key) {
  return list.Bool(
      std::move(name), [key] { return PrefsBool(key).Value(); },
      [key](bool value) { PrefsBool(key).SetValue(value); });
}

}  // namespace

CheatBP::CheatBP() {
  OptionList list(CheatCategory);
  Switch(list, "EnableBattlePass", kPrefKey)
      .Number("AddScore", Zero,
              [](double keys) { IBattlePassService::Service().AddScore(WholeNumber(keys)); })
      .ReadOnly("DataBP", [] { return IBattlePassService::Service().GetData(); })
      .Button("ResetBP", [] {
        IBattlePassService::Service().ResetBP();
        HideOptions();
      });
  SetEntries(std::move(list));
}

CheatWinSteark::CheatWinSteark() {
  SetEntries(OptionList(CheatCategory).Number("AddKeys", Zero, [](double points) {
    IWTKService::Service().OnAddScore(WholeNumber(points));
  }));
}

CheatDuckRace::CheatDuckRace() {
  SetEntries(OptionList(CheatCategory)
                 .Number("AddScore", Zero,
                         [](double bonus) { IDRService::Service().OnAddScore(WholeNumber(bonus)); })
                 .ReadOnly("TimeBots", [] { return IDRService::Service().GetTimeBotFinishStage(); })
                 .Integer(
                     "SelectStage", [] { return IDRService::Service().CurrentStage(); },
                     [](int stage) { IDRService::Service().StartRaceStage(stage); })
                 .Bool(
                     "IsFirstJoin", [] { return IDRService::Service().IsFirstJoin(); },
                     [](bool value) { IDRService::Service().SetFirstJoin(value); }));
}

CheatKeyCollection::CheatKeyCollection() {
  SetEntries(OptionList(CheatCategory).Number("AddKeys", Zero, [](double keys) {
    IKeyCollectorGameBridge::Service().SetKeyCount(WholeNumber(keys));
  }));
}

CheatDailyChallenge::CheatDailyChallenge() {
  OptionList list(CheatCategory);
  Switch(list, "EnableDailyChallenge", kPrefKey).Number("WinToDay", Zero, [](double points) {
    IDailyChallengeService::Service().OnWinToDay(WholeNumber(points));
  });
  SetEntries(std::move(list));
}

CheatSale::CheatSale() {
  OptionList list(kEntriesCategory);
  Switch(list, "EnableStarterPack", IStarterPackService::kCheatKey)
      .Number("PackStarterPack", Zero, [](double tier) {
        const int index = WholeNumber(tier);
        if (index >= kFirstTier && index <= kLastTier)
          IStarterPackService::Service().SetSPack(index);
      });
  SetEntries(std::move(list));
}

}  // namespace boltara
