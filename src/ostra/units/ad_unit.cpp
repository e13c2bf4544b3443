#include "ostra/units/ad_unit.h"

#include <fmt/core.h>

#include "ostra/core/debugger.h"
#include "ostra/core/ostra_go.h"
#include "ostra/tracking/ad_track.h"
#include "ostra/units/ad_callback.h"

namespace boltara::ostra {
namespace {

constexpr double kImpressionsPerEcpm = 1000;
constexpr double kShowDelay = 0;

}  // namespace

AdUnit::AdUnit(std::string adId, std::string identifier, double bidfloor)
    : _adId(std::move(adId)), _identifier(std::move(identifier)), _bidfloor(bidfloor) {}

void AdUnit::RegisterCallback() {
  using std::bind_front;
  AdCallback::RegisterOnAdLoadedEvent(_adId, *this, bind_front(&AdUnit::OnLoaded, this));
  AdCallback::RegisterOnAdLoadFailedEvent(_adId, *this, bind_front(&AdUnit::OnLoadFailed, this));
  AdCallback::RegisterOnAdDisplayedEvent(_adId, *this, bind_front(&AdUnit::OnShowSuccess, this));
  AdCallback::RegisterOnAdDisplayFailedEvent(_adId, *this,
                                             bind_front(&AdUnit::OnDisplayFailed, this));
  AdCallback::RegisterOnAdHiddenEvent(_adId, *this, bind_front(&AdUnit::OnHidden, this));
  AdCallback::RegisterOnAdClickedEvent(_adId, *this, &AdTrackMax::TrackAdClickEvent);
}

void AdUnit::Load(InfoCallback onSuccess, ErrorCallback onFail) {
  if (IsReady()) return Call(onFail, nullptr);
  Trace("Load");
  _isLoading = true;
  _onLoadSuccess = std::move(onSuccess);
  _onLoadFail = std::move(onFail);
  _state = EAdUnitState::Loading;
  _firstLoad = true;
  Network().Load(_adId);
}

bool AdUnit::Show() {
  if (!IsReady()) return false;
  Trace("Show");
  _state = EAdUnitState::Showing;
  OstraGo::Instance().InvokeDelay(WhileAlive(*this, [this] { Network().Show(_adId); }), kShowDelay);
  return true;
}

void AdUnit::DisableAutoRetry() {
  try {
    Network().SetExtraParameter(_adId, "disable_auto_retries", "true");
  } catch (const std::exception& error) {
    AdDebugger::LogWarning(error.what());
  }
}

void AdUnit::Trace(std::string_view step) const {
  AdDebugger::LogSilly(fmt::format("{}: {}_{}", step, _identifier, _adId));
}

void AdUnit::OnLoaded(EAdFormat, const AdInfo& adInfo) {
  _adInfo = adInfo;
  _isLoading = false;
  _ecpm = adInfo.Revenue * kImpressionsPerEcpm;
  CallOnce(_onLoadSuccess, &adInfo);
  _state = EAdUnitState::Loaded;
  AdTrackMax::TrackAdLoadSuccessEvent(Format(), adInfo);
}

void AdUnit::OnLoadFailed(EAdFormat, const ErrorInfo& error) {
  _isLoading = false;
  CallOnce(_onLoadFail, &error);
  _state = EAdUnitState::LoadFailed;
}

void AdUnit::OnShowSuccess(EAdFormat, const AdInfo&) {
  CallOnce(_onShowSuccess, _adInfo ? &*_adInfo : nullptr);
  _adInfo.reset();
  _state = EAdUnitState::Displayed;
  _ecpm = 0;
}

void AdUnit::OnDisplayFailed(EAdFormat, const ErrorInfo& error, const AdInfo&) {
  CallOnce(_onClose);
  CallOnce(_onShowFail, &error);
  _state = EAdUnitState::DisplayFailed;
}

void AdUnit::OnHidden(EAdFormat format, const AdInfo& adInfo) {
  AdTrackMax::TrackAdShowEndEvent(format, adInfo);
  CallOnce(_onClose);
}

void AdUnitRewarded::RegisterCallback() {
  AdUnit::RegisterCallback();
  AdCallback::RegisterOnAdReceivedRewardEvent(AdId(), *this, [this](const auto&...) {
    Trace("OnReceived");
    CallOnce(_onReceived);
  });
}

}  // namespace boltara::ostra
