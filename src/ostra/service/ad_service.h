#pragma once

#include <string>

#include "engine/core/signal.h"
#include "ostra/core/global_service.h"

namespace boltara::ostra {

// The SDK's one entry point: IGlobalService<IAdService>::Global(). Any callback may be empty.
class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual void Init() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Whether a show was started. onClose runs once: at the close, at a failure to display, or at
  // once when nothing is shown.
  virtual bool ShowInterstitial(const std::string& placement, Action onClose) = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  // onReceive runs only if the reward is earned.
  virtual void ShowRewardedVideo(const std::string& placement, Action onReceive) = 0;
  virtual bool IsBannerShowing() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

// One way of keeping advertisements loaded, behind IAdService and with the same promises.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual void Init() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool ShowInterstitial(Action onClose) = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(Action onReceive) = 0;
  virtual bool IsBannerShowing() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace boltara::ostra
