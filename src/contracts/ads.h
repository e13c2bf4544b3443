/*
 * Declares what the game may ask about advertisements: showing them, whether they have been
 * removed, and the popup for an ads break. Showing reports back through callbacks, so callers
 * continue from there and not from the line after the call.
 */
#pragma once

#include <functional>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

enum class EAdType { Rewarded, Interstitial, Banner };
// A new kind has to be listed here as well, or code that goes through Boost.Describe will not see
// it.
BOOST_DESCRIBE_ENUM(EAdType, Rewarded, Interstitial, Banner)

// Advertisements as the game sees them. A position names the place that asks, and any callback may
// be empty.
class IAdsService : public IService<IAdsService> {
 public:
  virtual bool IsRewardedReady() const = 0;
  // The reward belongs in onClaim, as the call itself returns nothing. onFail may be left out.
  virtual void ShowRewarded(const std::string& position, Action onClaim, Action onFail = {}) = 0;
  virtual bool CanShowInterstitial() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& position, Action onClose = {}) = 0;
  // Unlike the other Show calls, this one also answers with a bool at once.
  virtual bool ShowAdsBreakLevel(const std::string& position, Action onClose = {}) = 0;
  virtual void ForceDoneAdsInterval() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // In screen pixels; 0 while none is showing.
  virtual float GetBannerHeight() const = 0;
  virtual void CheckShowBanner() = 0;
  virtual void CheatAdsInterval() = 0;
};

class IRemoveAdsService : public IService<IRemoveAdsService> {
 public:
  virtual bool IsRemoveAds() const = 0;
  virtual void RemoveAds() = 0;
  virtual Subscription RegisterRemoveAds(const Object& owner,
                                         std::function<void(bool)> listener) = 0;
};

class IPopupAdsBreakService : public IService<IPopupAdsBreakService> {
 public:
  virtual void ShowPopup() = 0;
  virtual void HidePopup() = 0;
};

}  // namespace boltara
