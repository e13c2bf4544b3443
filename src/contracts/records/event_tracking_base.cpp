/*
 * Turns measurements into digits and passes records to the analytics service, dropping a record
 * with a warning when there is none.
 */
#include "contracts/records/event_tracking_base.h"

#include <cmath>

#include "contracts/analytics.h"
#include "engine/core/log.h"
#include "framework/services/services.h"

namespace boltara {

std::string WholeNumberText(double value) {
  const double whole = std::trunc(value);
  // Truncating -0.4 gives -0, which would print as "-0"; NaN and infinities also become "0".
  return whole == 0 || !std::isfinite(whole) ? "0" : fmt::format("{:.0f}", whole);
}

void TrackEventRecord(const EventRecord& record) {
  if (auto* analytics = Services::TryGet<IFirebaseService>()) {
    analytics->LogEvent(record);
  } else {
    Log::Warning("Failed to log event because IFirebaseService was not found.");
  }
}

}  // namespace boltara
