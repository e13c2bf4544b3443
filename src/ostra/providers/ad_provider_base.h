#pragma once

#include <memory>
#include <vector>

#include "engine/task/task_owner.h"
#include "ostra/units/ad_unit.h"

namespace boltara::ostra {

// One side of a provider: the units of one full-screen format, and their opportunity in "ad_track".
// A subclass decides when each unit is loaded.
class AdProviderBase : public Object {
 public:
  explicit AdProviderBase(EAdFormat format) : _format(format) {}

  EAdFormat Format() const { return _format; }
  bool IsReady() const { return BestUnit() != nullptr; }
  // In order of creation.
  std::vector<AdUnit*> AllIds() const;
  // The ready unit that pays most, the earliest among equals; null when none is ready.
  AdUnit* BestUnit() const;

  // Shows the best unit. The callback is an interstitial's close, which runs at once when none is
  // ready, or a rewarded advertisement's reward.
  bool Show(Action callback);
  // Shows an interstitial in place of a rewarded advertisement: it pays at its close, and only if
  // it was displayed.
  bool ShowForReward(Action onReceive);

 protected:
  static constexpr int kMostRetryAttempts = 6;

  static double BackOffSeconds(int attempt);

  bool IsInterstitial() const { return _format == EAdFormat::Interstitial; }
  bool CanLoad() const;
  AdUnit& CreateAdUnit(std::string adId, std::string identifier = {}, double bidfloor = 0);

  void StartOpportunity();
  void CheckOpportunitySuccess();
  void OpportunitySuccess();

  // In game time, on the SDK's runner, for as long as this side lives.
  TaskHandle After(double seconds, Action action);
  void EveryMinute(Action action);

  virtual void OnNothingToShow() {}
  // The unit was hidden or failed to display. Call NotifyClosed from here.
  virtual void OnAdClosed(AdUnit& unit) = 0;
  void NotifyClosed() { CallOnce(_onClose); }
  void SetOnClose(Action onClose) { _onClose = std::move(onClose); }

 private:
  void OpportunityShowSuccess(const AdInfo* adInfo);
  void OpportunityShowFail(const ErrorInfo* error);

  EAdFormat _format;
  std::vector<std::unique_ptr<AdUnit>> _units;
  Action _onClose;
  bool _wasDisplayed = false;
};

}  // namespace boltara::ostra
