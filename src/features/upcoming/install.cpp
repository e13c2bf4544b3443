#include "features/upcoming/install.h"

#include "contracts/battle_pass.h"
#include "contracts/event_collectors.h"
#include "contracts/event_warnings.h"
#include "contracts/live_events.h"
#include "contracts/lives.h"

namespace boltara::Upcoming {

// Stands in for the season pass and the timed events: none of them is ever running.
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

struct NoCollectors : IBattlePassCollector, IMagicCauldronCollector, IPinataPartyCollector {
  void SetKeyCount(bool) override {}
  void SetElixirCount(bool) override {}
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

template <class... Contracts>
void NeverWarn() {
  (Services::Create<NothingToLose<Contracts>, Contracts>(), ...);
}

}  // namespace

void Install() {
  Services::Create<NoSeason, IBattlePassService, IBattlePassCanShowOffer, IBattlePassUICenter,
                   IMaxLiveConfig>();
  Services::Create<NoCollectors, IBattlePassCollector, IMagicCauldronCollector,
                   IPinataPartyCollector>();
  Services::Create<NoKeys, IKeyCollectorGameBridge, IKeyCollectorIntro>();
  NeverWarn<IBattlePassWarningLose, IWinStreakGameBridge, IDuckRaceGameBridge,
            IMagicCauldronGameBridge, IPinataPartyGameBridge>();
}

}  // namespace boltara::Upcoming
