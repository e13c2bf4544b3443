/*
 * Declares a component that remembers the first interstitial and offers its popup when another
 * could be shown. ShowPopup checks no conditions, so CanShowPopup has to be asked first.
 */
#pragma once

#include "contracts/ads.h"
#include "contracts/level_data.h"
#include "contracts/remove_ads_offer.h"
#include "engine/scene/component.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

// Offers once, early in the game, to remove advertisements: just before the player's second one.
class FirstTimeShowPopupRemoveAdsHandle final
    : public Component,
      public IFirstTimeShowPopupRemoveAdsService,
      public Needs<IAdsService, IRemoveAdsService, ILevelPersistentDataService, IPopupContainer> {
 public:
  void Init(IAdsService& ads, IRemoveAdsService& removeAds, ILevelPersistentDataService& levels,
            IPopupContainer& popups) override;

  bool CanShowPopup() const override;
  Task<> ShowPopup() override;
  // Skips the conditions but still uses up the offer.
  void EditorShowPopup() { Run(ShowPopup()); }

 protected:
  void OnStart() override;

 private:
  Ref<IAdsService> _ads;
  Ref<IRemoveAdsService> _removeAds;
  Ref<ILevelPersistentDataService> _levels;
  Ref<IPopupContainer> _popups;
  PrefsBool _sawInterstitial{"first_time_show_inter_ads"};
  // The key names the stored record: under another key the offer would be made again to players
  // who have had it.
  PrefsBool _wasOffered{"first_time_show_popup_remove_ads"};
};

}  // namespace boltara
