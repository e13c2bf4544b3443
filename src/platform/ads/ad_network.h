#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace boltara {

// One loaded advertisement.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string NetworkPlacement;
  // The network's own, not the game's.
  std::string Placement;
  std::string CreativeIdentifier;
  // In US dollars for this one impression; known from the load on.
  double Revenue = 0;
  std::string RevenuePrecision;
  std::string WaterfallName;
  double LatencySeconds = 0;
};

struct ErrorInfo {
  int Code = 0;
  std::string Message;
  int MediatedNetworkErrorCode = 0;
  std::string MediatedNetworkErrorMessage;
  std::string AdLoadFailureInfo;
};

struct AdReward {
  std::string Label;
  int Amount = 0;
};

// What happens to the advertisements of one format. Each callback begins with the unit's id.
struct AdFormatCallbacks {
  template <class... Records>
  using Callback = Signal<const std::string&, const Records&...>;

  Callback<AdInfo> onLoaded;
  Callback<ErrorInfo> onLoadFailed;
  Callback<AdInfo> onClicked;
  Callback<AdInfo> onRevenuePaid;
};

// Every load ends in loaded or load failed. A show gives displayed, revenue paid, perhaps the
// reward, and hidden; or display failed alone.
class IFullscreenAds : public AdFormatCallbacks {
 public:
  virtual ~IFullscreenAds() = default;

  virtual void SetExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) = 0;
  virtual void Load(const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;

  Callback<AdInfo> onDisplayed;
  Callback<ErrorInfo, AdInfo> onDisplayFailed;
  Callback<AdInfo> onHidden;
  // Of rewarded advertisements only.
  Callback<AdReward, AdInfo> onRewardReceived;
};

// A strip at the bottom centre of the screen.
class IBannerAds : public AdFormatCallbacks {
 public:
  virtual ~IBannerAds() = default;

  virtual void Create(const std::string& unit) = 0;
  virtual void SetExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) = 0;
  virtual void Show(const std::string& unit) = 0;
  virtual void Hide(const std::string& unit) = 0;
  virtual void Destroy(const std::string& unit) = 0;
  // Of a banner as wide as the screen, in density-independent points.
  virtual float AdaptiveHeight() const = 0;

  Callback<AdInfo> onExpanded;
  Callback<AdInfo> onCollapsed;
};

// The outside service that supplies advertisements. It answers on the main thread, never inside a
// call, and never repeats a load by itself.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void Initialize() = 0;

  virtual IFullscreenAds& Interstitial() = 0;
  virtual IFullscreenAds& Rewarded() = 0;
  virtual IBannerAds& Banner() = 0;

  // Pixels to a point.
  virtual float ScreenDensity() const = 0;
  virtual bool IsReachable() const = 0;
  virtual void ShowMediationDebugger() = 0;

  Signal<> onInitialized;
};

// The platform's network.
IAdNetwork& AdNetwork();

}  // namespace boltara
