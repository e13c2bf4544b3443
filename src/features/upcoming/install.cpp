#include "features/upcoming/install.h"

#include "contracts/battle_pass.h"
#include "contracts/event_warnings.h"
#include "contracts/lives.h"

namespace boltara::Upcoming {

// Stands in for the season pass and the timed events that are yet to come: none of them is ever
// running. Each serves only while nothing else does, so the real one takes over however the
// features are installed.
namespace {

template <class Contract>
struct NothingToLose : Contract {
  bool CanWarning() const override { return false; }
  void Lost() override {}
};

struct NoSeason : IBattlePassService, IBattlePassCanShowOffer, IBattlePassUICenter, IMaxLiveConfig {
  bool IsActive() const override { return false; }
  BattlePassType Type() const override { return BattlePassType::Dovez; }
  bool BoughtBPLastMonth() const override { return false; }
  bool CanShowOffer() const override { return false; }
  void ShowPopupMain() override {}
  void ShowPopupWarningLose(ELosePopupType, Action onContinue) override { onContinue(); }
  int GetMaxLive() const override { return ILiveService::MaxLife; }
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
  Services::Fallback<NoSeason, IBattlePassService, IBattlePassCanShowOffer, IBattlePassUICenter,
                     IMaxLiveConfig>();
  Services::Fallback<NothingToLose<IBattlePassWarningLose>, IBattlePassWarningLose>();
  NeverWarn<IDuckRaceGameBridge>(ELiveOpsLoss::DuckRace);
  NeverWarn<IMagicCauldronGameBridge>(ELiveOpsLoss::Cauldron);
  NeverWarn<IPinataPartyGameBridge>(ELiveOpsLoss::Pinata);
}

}  // namespace boltara::Upcoming
