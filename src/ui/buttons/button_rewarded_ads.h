#pragma once

#include "ui/buttons/v_button.h"

namespace boltara {

// Asks for a rewarded advertisement.
class ButtonRewardedAds : public VButton {
 public:
  void SetAdsPlacement(std::string placement) { adsPlacement = std::move(placement); }
  void SetOnEarnRewarded(Action action) { _onEarnRewarded = std::move(action); }

  std::string adsPlacement;

 protected:
  void OnClick() override;

 private:
  // Looked up when the reward is reported, not at the click, so an action set in between is the
  // one that runs.
  Action _onEarnRewarded;
};

}  // namespace boltara
