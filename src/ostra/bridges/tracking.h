#pragma once

#include <string>
#include <vector>

#include "ostra/core/global_service.h"
#include "platform/analytics_parameter.h"

namespace boltara::ostra {

// An analytics event that knows its own name and parameters.
class ITrackingScript {
 public:
  virtual ~ITrackingScript() = default;

  virtual std::string EventName() const = 0;
  virtual std::vector<AnalyticsParameter> Parameters() const = 0;
};

// Supplied by the game, which sees to waiting until analytics are ready.
class IFirebaseTracking {
 public:
  virtual ~IFirebaseTracking() = default;

  virtual void LogEvent(const std::string& eventName,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  void LogEvent(const ITrackingScript& record) {
    LogEvent(record.EventName(), record.Parameters());
  }
  virtual void SetUserProperty(const std::string& propertyName,
                               const std::string& propertyValue) = 0;
};

class TrackingScriptBase : public ITrackingScript {
 public:
  void Track() const;
};

// Without a registered IFirebaseTracking these log an error and send nothing.
class FirebaseTrackingUtility {
 public:
  static bool Exist();
  static void LogEvent(const ITrackingScript& record);
  static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace boltara::ostra
