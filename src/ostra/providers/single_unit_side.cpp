/*
 * Keeps a single unit loaded: closes, the minute timer and failed loads all lead back to Load,
 * which does nothing while the unit is ready.
 */
#include "ostra/providers/single_unit_side.h"

#include <algorithm>

namespace boltara::ostra {

SingleUnitSide::SingleUnitSide(EAdFormat format, std::string id)
    : AdProviderBase(format), _unit(CreateAdUnit(std::move(id))) {
  Load();
  StartOpportunity();
  EveryMinute([this] { Load(); });
}

void SingleUnitSide::OnAdClosed(AdUnit&) {
  NotifyClosed();
  Load();
}

void SingleUnitSide::Load() {
  if (_unit.IsReady()) return;
  _unit.Load([this](const AdInfo*) { OnLoaded(); }, [this](const ErrorInfo*) { OnLoadFailed(); });
}

void SingleUnitSide::OnLoaded() {
  _retryCount = 0;
  OpportunitySuccess();
}

void SingleUnitSide::OnLoadFailed() {
  // Consecutive failures wait 2, 4, 8 and at most 64 seconds; a successful load resets the count.
  _retryCount = std::min(_retryCount + 1, kMostRetryAttempts);
  After(BackOffSeconds(_retryCount), [this] { Load(); });
}

}  // namespace boltara::ostra
