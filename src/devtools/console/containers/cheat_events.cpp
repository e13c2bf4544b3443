/*
 * Builds the option entries through which testers steer the timed events, the passes and the
 * starter pack. Each closure asks for its service when the entry is used, so constructing a
 * container touches no event. Typed amounts arrive as doubles and go through WholeNumber, while
 * stages, segments and pools use Integer entries that show the current value. The switches are
 * stored in preferences and not in the containers.
 */
#include "devtools/console/containers/cheat_events.h"

#include "contracts/battle_pass.h"
#include "contracts/daily_challenge.h"
#include "contracts/duck_race.h"
#include "contracts/live_events.h"
#include "contracts/magic_cauldron.h"
#include "contracts/starter_pack.h"
#include "contracts/win_streak.h"
#include "engine/core/saturate.h"
#include "framework/prefs/vprefs.h"

namespace boltara {
namespace {

// The getter of entries that hold no value of their own: the field reads 0 again after a write,
// and what was typed goes straight to the setter.
double Zero() { return 0; }

// A switch in the preferences, read anew at every use.
OptionList& Switch(OptionList& list, std::string name, const char* key) {
  // The closures keep the pointer and not a copy of the text, so the key has to outlive the
  // entries.
  return list.Bool(
      std::move(name), [key] { return PrefsBool(key).Value(); },
      [key](bool value) { PrefsBool(key).SetValue(value); });
}

}  // namespace

CheatBP::CheatBP() {
  // A named list is needed because Switch takes it by reference and returns that same list for
  // chaining; it is moved out once it is complete.
  OptionList list(CheatCategory);
  // A typed 2.9 adds 2, since WholeNumber drops the fraction, and an amount beyond the range of
  // int is held at its limit.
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
  // SelectStage acts when written: it shows the current stage, and typing a number starts the race
  // at that stage.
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

// The segment and the pool are counted from 1 here, as testers speak of them.
CheatMagicCauldron::CheatMagicCauldron() {
  // Captures nothing, so each entry can hold a copy of it, and the service is looked up at the
  // time of use.
  const auto service = [] -> IMagicCauldronService& { return IMagicCauldronService::Service(); };
  // A stored segment of 0 shows as 1, and typing 1 stores 0; the pool works the same way. The
  // saturated sums keep the shift by one from overflowing at the ends of int. The score and the
  // stage are passed on unshifted.
  SetEntries(
      OptionList(CheatCategory)
          .Integer(
              "AddScore", [service] { return service().PlayerElixir(); },
              [service](int jam) { service().SetPoint(jam); })
          .Integer(
              "SelectStage", [service] { return service().PlayerStage(); },
              [service](int stage) { service().SetStageIndex(stage); })
          .Integer(
              "UserSegment", [service] { return SaturatedSum(service().UserSegment(), 1); },
              [service](int segment) { service().SetUserSegment(SaturatedDifference(segment, 1)); })
          .Integer(
              "PoolIdx", [service] { return SaturatedSum(service().PoolIdx(), 1); },
              [service](int pool) { service().SetPoolIdx(SaturatedDifference(pool, 1)); })
          .Button("ActiveEvent", [service] { service().ActiveEvent(); }));
}

CheatPinataParty::CheatPinataParty() {
  OptionList list(CheatCategory);
  Switch(list, "EnablePinataParty", kPrefKey).Number("AddScore", Zero, [](double candies) {
    IPinataPartyService::Service().OnAddScore(WholeNumber(candies));
  });
  SetEntries(std::move(list));
}

CheatDailyChallenge::CheatDailyChallenge() {
  OptionList list(CheatCategory);
  Switch(list, "EnableDailyChallenge", kPrefKey).Number("WinToDay", Zero, [](double points) {
    IDailyChallengeService::Service().OnWinToDay(WholeNumber(points));
  });
  SetEntries(std::move(list));
}

CheatSale::CheatSale() {
  // These entries are filed under kEntriesCategory, unlike the other containers here, which use
  // their CheatCategory.
  OptionList list(kEntriesCategory);
  Switch(list, "EnableStarterPack", IStarterPackService::kCheatKey)
      .Number("PackStarterPack", Zero, [](double tier) {
        const int index = WholeNumber(tier);
        // The check comes after the fraction is dropped: 4.9 becomes 4 and is accepted, while 0.9
        // becomes 0 and is ignored, as is 5.
        if (index >= kFirstTier && index <= kLastTier)
          IStarterPackService::Service().SetSPack(index);
      });
  SetEntries(std::move(list));
}

}  // namespace boltara
