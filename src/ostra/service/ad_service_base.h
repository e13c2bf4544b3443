#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "ostra/service/ad_service.h"

namespace boltara::ostra {

// Notes each request's placement and hands it to a provider, which a subclass chooses in Init.
class AdServiceBase : public Component, public IAdService {
 public:
  bool IsInterstitialReady() const override;
  bool ShowInterstitial(const std::string& placement, Action onClose) override;
  bool IsRewardedVideoReady() const override;
  void ShowRewardedVideo(const std::string& placement, Action onReceive) override;
  bool IsBannerShowing() const override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  // Null until it is chosen.
  IAdProvider* Provider() const { return _provider.get(); }

 protected:
  void OnCreate() override { IGlobalService<IAdService>::Register(*this); }
  void StartProvider(std::unique_ptr<IAdProvider> provider);

 private:
  bool HasProviderOrWarn() const;

  std::unique_ptr<IAdProvider> _provider;
};

// A facade that always uses the one provider.
template <class TProvider>
class BoundAdService final : public AdServiceBase {
 public:
  void Init() override { StartProvider(std::make_unique<TProvider>()); }
};

}  // namespace boltara::ostra
