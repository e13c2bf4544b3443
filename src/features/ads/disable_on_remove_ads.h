/*
 * Removes ad-related nodes for players who own remove-ads, through one callback used both for
 * later changes and for the state at start.
 */
#pragma once

#include "contracts/ads.h"
#include "engine/scene/node.h"
#include "framework/services/needs.h"

namespace boltara {

// Destroys its node once the player owns remove-ads.
class DisableOnRemoveAds final : public Component, public Needs<IRemoveAdsService> {
 public:
  void Init(IRemoveAdsService& removeAds) override { _removeAds = &removeAds; }

 protected:
  void OnStart() override {
    const auto follow = [this](bool isRemoved) {
      if (isRemoved) GetNode().Destroy();
    };
    _removeAds->RegisterRemoveAds(*this, follow);
    // Ownership may predate this node, so the current state is checked as well.
    follow(_removeAds->IsRemoveAds());
  }

 private:
  IRemoveAdsService* _removeAds = nullptr;
};

}  // namespace boltara
