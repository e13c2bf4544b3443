#pragma once

#include "engine/task/task_owner.h"
#include "platform/analytics.h"

namespace boltara {

// Journals what it is sent, unless the settings make it unavailable.
class LocalAnalytics : public TaskOwner, public IAnalytics {
 public:
  void CheckAvailability(std::function<void(AnalyticsStatus)> onAnswer) override;
  void SetUserId(const std::string& id) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void RecordException(const std::string& message) override;
};

}  // namespace boltara
