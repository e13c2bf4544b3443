#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "contracts/event_record.h"
#include "engine/core/signal.h"
#include "framework/config/remote_config_data.h"
#include "platform/analytics_parameter.h"

namespace boltara {

// Analytics and remote configuration.
class IFirebaseService {
 public:
  virtual ~IFirebaseService() = default;

  // Raised once, when the remote values have reached their value assets.
  virtual Signal<>& OnFetchDone() = 0;
  virtual bool IsRemoteConfigFetched() const = 0;
  virtual bool IsFirebaseIsReady() const = 0;
  virtual std::string GetData(const std::string& key, const std::string& defaultValue) const = 0;
  template <class T>
    requires std::is_arithmetic_v<T>
  T GetData(const std::string& key, T defaultValue) const {
    const std::optional<std::string> text = FetchedText(key);
    return text ? Convert(*text, defaultValue) : defaultValue;
  }
  virtual std::vector<std::string> GetAdmobBiddingIds() const = 0;
  // Make one from any described record with EventRecord::Of.
  virtual void LogEvent(const EventRecord& record) = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperties(const std::string& key, const std::string& value) = 0;
  virtual Subscription RegisterOnFirebaseInit(const Object& owner, Action listener) = 0;

 protected:
  // Nothing before the fetch; after it, the empty text for a key without a value.
  virtual std::optional<std::string> FetchedText(const std::string& key) const = 0;

 private:
  // For bool, int, std::int64_t, float and double.
  template <class T>
  static T Convert(const std::string& text, T defaultValue);
};

class IFirebaseSetting {
 public:
  virtual ~IFirebaseSetting() = default;

  virtual const std::vector<RemoteConfigData>& RemoteData() const = 0;
};

}  // namespace boltara
