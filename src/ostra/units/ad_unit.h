#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ostra/core/ad_format.h"
#include "platform/ads/ad_network.h"

namespace boltara::ostra {

enum class EAdUnitState {
  None,
  Loading,
  Loaded,
  LoadFailed,
  Showing,
  Displayed,
  DisplayFailed,
  Hidden,
};
BOOST_DESCRIBE_ENUM(EAdUnitState, None, Loading, Loaded, LoadFailed, Showing, Displayed,
                    DisplayFailed, Hidden)

// One unit id of one full-screen format. It turns the network's callbacks for that id into one-shot
// callbacks for its provider, which alone decides when to load, retry and show.
class AdUnit : public Object {
 public:
  // Null where there is no record.
  using InfoCallback = std::function<void(const AdInfo*)>;
  using ErrorCallback = std::function<void(const ErrorInfo*)>;

  // The identifier is a label for logs and the debug panel.
  explicit AdUnit(std::string adId, std::string identifier = {}, double bidfloor = 0);

  // Once, before the first load.
  virtual void RegisterCallback();
  virtual EAdFormat Format() const = 0;

  const std::string& AdId() const { return _adId; }
  const std::string& Identifier() const { return _identifier; }
  double Bidfloor() const { return _bidfloor; }
  EAdUnitState State() const { return _state; }
  // US dollars for a thousand impressions of the advertisement that it holds.
  double Ecpm() const { return _ecpm; }
  bool IsLoading() const { return _isLoading; }
  bool IsReady() const { return _firstLoad && Network().IsReady(_adId); }

  // A unit that is ready fails at once, with no error record.
  void Load(InfoCallback onSuccess = {}, ErrorCallback onFail = {});
  // Whether a show was started; the callbacks tell how it went.
  bool Show();
  void DisableAutoRetry();

  // For the next show. A failure to display also counts as a close.
  void SetOnClose(Action onClose) { _onClose = std::move(onClose); }
  void SetOnShowSuccess(InfoCallback onSuccess) { _onShowSuccess = std::move(onSuccess); }
  void SetOnShowFail(ErrorCallback onFail) { _onShowFail = std::move(onFail); }

 protected:
  virtual IFullscreenAds& Network() const = 0;
  void Trace(std::string_view step) const;

 private:
  void OnLoaded(EAdFormat format, const AdInfo& adInfo);
  void OnLoadFailed(EAdFormat format, const ErrorInfo& error);
  void OnShowSuccess(EAdFormat format, const AdInfo& adInfo);
  void OnDisplayFailed(EAdFormat format, const ErrorInfo& error, const AdInfo& adInfo);
  void OnHidden(EAdFormat format, const AdInfo& adInfo);

  std::string _adId;
  std::string _identifier;
  double _bidfloor;
  EAdUnitState _state = EAdUnitState::None;
  double _ecpm = 0;
  std::optional<AdInfo> _adInfo;
  bool _isLoading = false;
  bool _firstLoad = false;
  InfoCallback _onLoadSuccess;
  ErrorCallback _onLoadFail;
  InfoCallback _onShowSuccess;
  ErrorCallback _onShowFail;
  Action _onClose;
};

class AdUnitInterstitial final : public AdUnit {
 public:
  using AdUnit::AdUnit;

  EAdFormat Format() const override { return EAdFormat::Interstitial; }

 protected:
  IFullscreenAds& Network() const override { return AdNetwork().Interstitial(); }
};

class AdUnitRewarded final : public AdUnit {
 public:
  using AdUnit::AdUnit;

  void RegisterCallback() override;
  EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
  void SetOnReceived(Action onReceived) { _onReceived = std::move(onReceived); }

 protected:
  IFullscreenAds& Network() const override { return AdNetwork().Rewarded(); }

 private:
  Action _onReceived;
};

}  // namespace boltara::ostra
