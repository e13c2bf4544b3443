/*
 * Passes analytics events and user properties to the game's registered tracker, and drops them
 * after an error line when there is none.
 */
#include "ostra/bridges/tracking.h"

namespace boltara::ostra {

using Registered = IGlobalService<IFirebaseTracking>;

void TrackingScriptBase::Track() const {
  if (IFirebaseTracking* tracking = Registered::Global()) tracking->LogEvent(*this);
}

bool FirebaseTrackingUtility::Exist() {
  if (Registered::Exist()) return true;
  Debugger::LogError("FirebaseTracking is not initialized");
  return false;
}

void FirebaseTrackingUtility::LogEvent(const ITrackingScript& record) {
  // Exist has already logged the error when this is false, and Global then finds the service
  // without a second line.
  if (Exist()) Registered::Global()->LogEvent(record);
}

void FirebaseTrackingUtility::SetUserProperty(const std::string& name, const std::string& value) {
  if (Exist()) Registered::Global()->SetUserProperty(name, value);
}

}  // namespace boltara::ostra
