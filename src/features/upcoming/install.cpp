#include "features/upcoming/install.h"

#include "contracts/battle_pass.h"
#include "contracts/event_collectors.h"
#include "contracts/event_warnings.h"
#include "contracts/live_events.h"

namespace boltara::Upcoming {

// Stands in for the season pass's screens and the timed events that are yet to come: none of the
// events is ever running. Each serves only while nothing else does, so the real one takes over
// however the features are installed.
namespace {

template <class Contract>
struct NothingToLose : Contract {
  bool CanWarning() const override { return false; }
  void Lost() override {}
};

struct NoSeasonScreens : IBattlePassUICenter {
  void ShowPopupMain() override {}
  void ShowPopupWarningLose(ELosePopupType, Action onContinue) override { onContinue(); }
};

struct NoKeys : NothingToLose<IKeyCollectorGameBridge>, IKeyCollectorIntro {
  bool IsActive() const override { return false; }
  int KeyCountThisLevel() const override { return 0; }
  void ResetKey() override {}
  void CollectKey(int) override {}
  void SetKeyCount(int) override {}
  void PrepareIntro() override {}
  Task<> PlayIntro() override { return {}; }
  void ForceIntro() override {}
};

// Whatever serves the event's contract takes its place in the lose flow.
template <class Contract>
void LoseWith(ELiveOpsLoss place) {
  LiveOpsLosses::Add(place, [] { return static_cast<ILoseWarning*>(Contract::TryGet()); });
}

template <class Contract>
void NeverWarn(ELiveOpsLoss place) {
  Services::Fallback<NothingToLose<Contract>, Contract>();
  LoseWith<Contract>(place);
}

}  // namespace

void Install() {
  Services::Fallback<NoSeasonScreens, IBattlePassUICenter>();
  Services::Fallback<NothingToLose<IBattlePassWarningLose>, IBattlePassWarningLose>();
  Services::Fallback<NoKeys, IKeyCollectorGameBridge, IKeyCollectorIntro>();
  LoseWith<IKeyCollectorGameBridge>(ELiveOpsLoss::Keys);
  NeverWarn<IDuckRaceGameBridge>(ELiveOpsLoss::DuckRace);
  NeverWarn<IMagicCauldronGameBridge>(ELiveOpsLoss::Cauldron);
  NeverWarn<IPinataPartyGameBridge>(ELiveOpsLoss::Pinata);
}

}  // namespace boltara::Upcoming
