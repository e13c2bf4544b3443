#pragma once

#include "contracts/lives.h"
#include "engine/core/ref.h"
#include "framework/components/update_optimize_behaviour.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"
#include "ui/widgets/text_timer.h"

namespace boltara {

// Switches between the looks of the lives counter, and hides it while lives are off.
class LiveSystem_BarCurrency final : public UpdateOptimizeBehaviour, public Needs<ILiveService> {
 public:
  void Init(ILiveService& lives) override { _lives = lives; }

  Ref<Node> groupNormal, groupInfinity;
  Ref<Node> groupTime, groupFull;
  // Within the full look: the word, or else the unlimited time that is left.
  Ref<Node> txtFull, txtUnlimited;

 protected:
  void OnStart() override;
  void DoUpdate() override;

 private:
  Ref<ILiveService> _lives;
};

// These three write into the Text of their own node.
class LiveSystem_TextLiveLeft final : public UpdateOptimizeBehaviour {
 protected:
  void DoUpdate() override;
};

class LiveSystem_TextTimerRefillLeft final : public TextTimer {
 protected:
  TimeSpan GetTime() override { return ILiveService::Service().AutoRefillTimeLeft(); }
};

class LiveSystem_TextTimerUnlimitedLeft final : public TextTimer {
 protected:
  TimeSpan GetTime() override { return ILivePersistentData::Service().InfinityLiveTimeLeft(); }
};

class LiveSystem_ButtonOpenPopupOffer final : public VButton {
 protected:
  void OnClick() override { ILiveService::Service().ShowPopupOfferRefill({}, {}); }
};

}  // namespace boltara
