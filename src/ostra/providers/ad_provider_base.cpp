/*
 * Owns the units of one format, picks the best one to show and routes its callbacks. Show wires
 * the chosen unit's close, success and failure to this object; success and failure are tracked and
 * then open the next opportunity, while the close goes to the subclass, which decides what to
 * load. Timers are tied to the life of this object through WhileAlive.
 */
#include "ostra/providers/ad_provider_base.h"

#include <cmath>

#include "ostra/bridges/permissions.h"
#include "ostra/core/ostra_go.h"
#include "ostra/tracking/ad_track.h"

namespace boltara::ostra {
namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

std::vector<AdUnit*> AdProviderBase::AllIds() const {
  std::vector<AdUnit*> units;
  for (const auto& unit : _units) units.push_back(unit.get());
  return units;
}

AdUnit* AdProviderBase::BestUnit() const {
  AdUnit* best = nullptr;
  for (const auto& unit : _units) {
    // The strict comparison keeps the earlier unit on a tie: with ready units at 2, 5 and 5, the
    // second wins.
    if (unit->IsReady() && (!best || unit->Ecpm() > best->Ecpm())) best = unit.get();
  }
  return best;
}

bool AdProviderBase::Show(Action callback) {
  AdUnit* unit = BestUnit();
  if (!unit) {
    OnNothingToShow();
    // For a rewarded side the callback is the reward, so it must not run when nothing was shown.
    if (IsInterstitial()) Call(callback);
    return false;
  }
  if (auto* rewarded = dynamic_cast<AdUnitRewarded*>(unit)) {
    rewarded->SetOnReceived(std::move(callback));
  } else {
    SetOnClose(std::move(callback));
  }
  // Cleared for each show, so that an earlier display can't count for this one.
  _wasDisplayed = false;
  unit->SetOnClose([this, unit] { OnAdClosed(*unit); });
  unit->SetOnShowSuccess(std::bind_front(&AdProviderBase::OpportunityShowSuccess, this));
  unit->SetOnShowFail(std::bind_front(&AdProviderBase::OpportunityShowFail, this));
  return unit->Show();
}

bool AdProviderBase::ShowForReward(Action onReceive) {
  // IsReady is checked first because Show runs an interstitial's callback at once when nothing is
  // ready, and _wasDisplayed could then still be true from the previous show and pay a reward for
  // nothing.
  return IsReady() && Show([this, onReceive = std::move(onReceive)] {
           if (_wasDisplayed) Call(onReceive);
         });
}

// Attempt 1 gives 2 seconds, attempt 3 gives 8 and attempt 6 gives 64.
double AdProviderBase::BackOffSeconds(int attempt) { return std::exp2(attempt); }

bool AdProviderBase::CanLoad() const {
  return IsInterstitial() ? AdLoadPermission::CanLoadInterstitial()
                          : AdLoadPermission::CanLoadRewarded();
}

AdUnit& AdProviderBase::CreateAdUnit(std::string adId, std::string identifier, double bidfloor) {
  if (IsInterstitial()) {
    _units.push_back(std::make_unique<AdUnitInterstitial>(adId, identifier, bidfloor));
  } else {
    _units.push_back(std::make_unique<AdUnitRewarded>(adId, identifier, bidfloor));
  }
  _units.back()->RegisterCallback();
  // The reference stays valid as more units are added, since the vector holds pointers and its
  // growth doesn't move the units.
  return *_units.back();
}

void AdProviderBase::StartOpportunity() {
  AdTrack::StartOpportunity(_format);
  CheckOpportunitySuccess();
}

void AdProviderBase::CheckOpportunitySuccess() {
  if (IsReady()) OpportunitySuccess();
}

void AdProviderBase::OpportunitySuccess() { AdTrack::OpportunitySuccess(_format); }

void AdProviderBase::OpportunityShowSuccess(const AdInfo* adInfo) {
  _wasDisplayed = true;
  AdTrackMax::TrackShowSuccessEvent(_format, adInfo);
  StartOpportunity();
}

void AdProviderBase::OpportunityShowFail(const ErrorInfo* error) {
  // Without error details nothing is tracked and no new opportunity is started.
  if (!error) return;
  AdTrackMax::TrackAdShowFailEvent(_format, *error);
  StartOpportunity();
}

TaskHandle AdProviderBase::After(double seconds, Action action) {
  return OstraGo::Instance().InvokeDelay(WhileAlive(*this, std::move(action)), seconds);
}

void AdProviderBase::EveryMinute(Action action) {
  After(kSecondsPerMinute, [this, action] {
    // The next run is booked before the action, and the first comes a minute after the call, so
    // callers that need the action at once run it themselves.
    EveryMinute(action);
    action();
  });
}

}  // namespace boltara::ostra
