#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

namespace boltara {

enum class AttributionEnvironment { Sandbox, Production };
BOOST_DESCRIBE_ENUM(AttributionEnvironment, Sandbox, Production)

struct AttributionOptions {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  bool verboseLog = false;
};

// Where an install came from.
struct InstallSource {
  std::string campaign;
  std::string network;
  std::string adGroup;
};

struct AttributionEvent {
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct Purchase {
    double revenue = 0;
    std::string currency;
    std::string productId;
    std::string purchaseToken;
  };

  std::string token;
  std::optional<Purchase> purchase;
  Parameters callbackParameters;
  Parameters partnerParameters;
};

struct AdRevenueRecord {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

// The outside service that knows which campaign brought the player, and hears what they are worth.
class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void Start(const AttributionOptions& options) = 0;
  // The same for every run of an install.
  virtual void RequestDeviceId(std::function<void(const std::string&)> onAnswer) = 0;
  // Answers with nothing when the service could not tell.
  virtual void RequestInstallSource(
      std::function<void(const std::optional<InstallSource>&)> onAnswer) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace boltara
