#pragma once

#include "contracts/lives.h"
#include "engine/scene/node.h"
#include "framework/services/needs.h"

namespace boltara {

// Hides its node, at its first frame, unless a life may be had for an advertisement.
class EnableIfRefillLiveRewardedAdsPermission : public Component,
                                                public Needs<ILiveRefillLiveRewardedAdsPermission> {
 public:
  void Init(ILiveRefillLiveRewardedAdsPermission& condition) override { _condition = &condition; }

 protected:
  void OnStart() override {
    if (!_condition->CanUseRewardedAds()) GetNode().SetActive(false);
  }

 private:
  // A service of the whole run.
  ILiveRefillLiveRewardedAdsPermission* _condition = nullptr;
};

}  // namespace boltara
