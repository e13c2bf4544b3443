/*
 * Keeps a default unit loaded and uses its price as the bar for the bid-floor units. A loaded
 * default leads, after a short delay, to one attempt at the units with higher floors, which walks
 * down a small window by index. _flagBidfloorPermission allows one such attempt until an
 * advertisement closes. The close then restarts the cycle from whichever unit is needed.
 */
#include "ostra/providers/ad_unit_provider_base.h"

#include <algorithm>

#include <fmt/core.h>

#include "ostra/core/global_service.h"
#include "ostra/providers/ad_unit_ecpm_dictionary.h"

namespace boltara::ostra {
namespace {

constexpr int kWindowSize = 3;
constexpr double kSecondsFromDefaultToBidfloor = 2;

}  // namespace

AdUnitProviderBase::AdUnitProviderBase(EAdFormat format, const AdUnitConfig_BidfloorSuper& config)
    : AdProviderBase(format), _defaultAdUnit(CreateNamedUnit("Default", config.DefaultId, 0)) {
  CreateBidfloorUnits(config.BidfloorIds);
  CheckLoadDefault();
  EveryMinute([this] { CheckLoadDefault(); });
  StartOpportunity();
}

AdUnit& AdUnitProviderBase::CreateNamedUnit(const std::string& label, const std::string& adId,
                                            double floor) {
  AdUnit& unit = CreateAdUnit(adId, EnumName(Format()) + label, floor);
  AdDebugger::Log(
      fmt::format("AdUnit Created: {}, AdId: {}, Bidfloor: {}", unit.Identifier(), adId, floor));
  return unit;
}

void AdUnitProviderBase::CreateBidfloorUnits(std::vector<std::string> ids) {
  const auto& floors = ServiceLocator::Global().Get<IAdEcpmProvider>();
  const auto floorOf = [&](const std::string& id) { return floors.GetEcpm(id); };
  // Ascending order is what the binary search in CheckLoadBidfloor and the downward walk in
  // LoadBidfloorId rely on.
  std::ranges::sort(ids, {}, floorOf);
  for (const std::string& id : ids) {
    const std::string label = fmt::format("Bidfloor{}_{}", _bidfloorAdUnits.size(), floorOf(id));
    _bidfloorAdUnits.push_back(&CreateNamedUnit(label, id, floorOf(id)));
    // On a failure LoadBidfloorId moves on to the next lower floor itself.
    _bidfloorAdUnits.back()->DisableAutoRetry();
  }
}

void AdUnitProviderBase::CheckLoadDefault() {
  if (_defaultAdUnit.IsReady())
    return AdDebugger::Log("Default ad unit is ready, no need to load.");
  // A missing load permission counts as a failure, so the back-off timer asks again later.
  if (!CanLoad()) return LoadDefaultFail();
  AdDebugger::Log("Load Default");
  _defaultAdUnit.Load([this](const AdInfo*) { LoadDefaultSuccess(); },
                      [this](const ErrorInfo*) { LoadDefaultFail(); });
}

void AdUnitProviderBase::LoadDefaultSuccess() {
  _retryAttempt = 0;
  After(kSecondsFromDefaultToBidfloor, [this] { CheckLoadBidfloor(); });
  OpportunitySuccess();
}

void AdUnitProviderBase::LoadDefaultFail() {
  // Raised before use, so the first wait is 2 seconds, then 4, and so on up to 64.
  _retryAttempt = std::min(_retryAttempt + 1, kMostRetryAttempts);
  After(BackOffSeconds(_retryAttempt), [this] { CheckLoadDefault(); });
}

double AdUnitProviderBase::GetDefaultAdRevenue() const {
  // With no default ready the bar is 0, so any unit with a positive floor beats it.
  return _defaultAdUnit.IsReady() ? _defaultAdUnit.Ecpm() : 0;
}

// With floors 1, 2, 3, 4, 5 and a default at 1.5, the first floor above is at index 1. The window
// is then indexes 1 to 3, and loading starts at index min(1 + 3, 5) - 1 = 3, the floor of 4.
void AdUnitProviderBase::CheckLoadBidfloor() {
  const auto& units = _bidfloorAdUnits;
  if (!_flagBidfloorPermission || std::ranges::any_of(units, &AdUnit::IsReady)) return;
  const auto above = std::ranges::upper_bound(units, GetDefaultAdRevenue(), {}, &AdUnit::Bidfloor);
  // Nothing can beat the default, so the permission is left unspent for a later call.
  if (above == units.end()) return;
  _flagBidfloorPermission = false;
  _botFloor = static_cast<int>(above - units.begin());
  LoadBidfloorId(std::min(_botFloor + kWindowSize, static_cast<int>(units.size())) - 1);
}

void AdUnitProviderBase::LoadBidfloorId(int index) {
  if (!CanLoad() || index < _botFloor) return;
  AdUnit& unit = *_bidfloorAdUnits[index];
  // The default's price is read again at each step, as it may have changed while the unit above
  // was loading. Once a floor is no higher than that price, the lower ones can't be either, so the
  // walk ends.
  if (unit.IsLoading() || unit.IsReady() || unit.Bidfloor() <= GetDefaultAdRevenue()) return;
  unit.Load([this](const AdInfo*) { OpportunitySuccess(); },
            [this, index](const ErrorInfo*) { LoadBidfloorId(index - 1); });
}

void AdUnitProviderBase::OnNothingToShow() {
  AdDebugger::LogWarning("No ad unit is ready to show.");
}

void AdUnitProviderBase::OnAdClosed(AdUnit&) {
  NotifyClosed();
  // Must be set before CheckLoadBidfloor, which returns at once without it. If the default isn't
  // ready, it is loaded first and LoadDefaultSuccess starts the attempt.
  _flagBidfloorPermission = true;
  _defaultAdUnit.IsReady() ? CheckLoadBidfloor() : CheckLoadDefault();
}

}  // namespace boltara::ostra
