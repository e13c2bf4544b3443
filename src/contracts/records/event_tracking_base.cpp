#include "contracts/records/event_tracking_base.h"

#include "contracts/analytics.h"
#include "engine/core/log.h"
#include "framework/services/services.h"

namespace boltara {

void TrackEventRecord(const EventRecord& record) {
  if (auto* analytics = Services::TryGet<IFirebaseService>()) {
    analytics->LogEvent(record);
  } else {
    Log::Warning("Failed to log event because IFirebaseService was not found.");
  }
}

}  // namespace boltara
