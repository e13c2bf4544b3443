#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "platform/analytics_parameter.h"

namespace boltara {

enum class AnalyticsStatus { Available, UnavailableDisabled, UnavailableOther };
BOOST_DESCRIBE_ENUM(AnalyticsStatus, Available, UnavailableDisabled, UnavailableOther)

// The outside service that takes events, user properties and reports of errors.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void CheckAvailability(std::function<void(AnalyticsStatus)> onAnswer) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  // An error that the game survived.
  virtual void RecordException(const std::string& message) = 0;
};

}  // namespace boltara
