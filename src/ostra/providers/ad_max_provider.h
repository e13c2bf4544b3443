#pragma once

#include <memory>
#include <optional>

#include "ostra/providers/ad_provider_base.h"
#include "ostra/providers/debugger_providers.h"
#include "ostra/service/ad_service.h"
#include "ostra/service/ad_static.h"

namespace boltara::ostra {

// What the three providers share: starting the network, a side for each full-screen format once it
// has started, and the banner.
class AdMaxProvider : public Object, public IAdProvider {
 public:
  // Only the first call does anything.
  void Init() final;
  bool IsInterstitialReady() const override { return _interstitial && _interstitial->IsReady(); }
  bool ShowInterstitial(Action onClose) final;
  bool IsRewardedVideoReady() const override { return _rewardedVideo && _rewardedVideo->IsReady(); }
  void ShowRewardedVideo(Action onReceive) override;
  bool IsBannerShowing() const override { return _isBannerShowing.value_or(false); }
  void ShowBanner() final;
  void HideBanner() final;
  void DestroyBanner() final;

 protected:
  using Side = std::unique_ptr<AdProviderBase>;

  explicit AdMaxProvider(EAdProvider type) : _type(type) {}

  // Settles the unit ids and then calls StartNetwork, now or later.
  virtual void Start() = 0;
  virtual Side CreateInterstitial() = 0;
  virtual Side CreateRewardedVideo() = 0;
  // Logs why not.
  virtual bool MayShowInterstitial() const = 0;
  virtual bool ShowsBannerOnInit() const { return false; }
  virtual void TraceBanner(std::string_view /*step*/) const {}

  // Keeps the network from loading these units again by itself.
  static void DisableBackToBackLoading(std::vector<std::string> interstitialIds,
                                       const std::vector<std::string>& rewardedIds);
  void StartNetwork(std::string bannerId);
  bool IsInitialized() const { return _isInitialized; }
  bool IsInitializedOrComplain() const;

  Side _interstitial;
  Side _rewardedVideo;

 private:
  void OnNetworkInitialized();
  void InitBanner();
  bool KnowsBannerOrComplain() const;

  EAdProvider _type;
  bool _isInitialized = false;
  std::optional<std::string> _bannerId;
  // Unset until the first show or hide.
  std::optional<bool> _isBannerShowing;
  std::vector<std::unique_ptr<Object>> _listeners;
  UnitList<IDebuggerInterstitialProvider> _interstitialList{_interstitial};
  UnitList<IDebuggerRewardProvider> _rewardedList{_rewardedVideo};
};

}  // namespace boltara::ostra
