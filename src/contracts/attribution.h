/*
 * Declares the attribution side of the game: the service that names the player's campaign and
 * takes in revenue and events, the settings it needs, and small interfaces for campaign tracking
 * and device identifiers. The campaign can be read directly or awaited through a listener, as text
 * or as an EAdjustCampaign.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// Only a reference is needed here; code that reads the purchase must include its definition.
struct PurchaseRecord;

enum class EAdjustCampaign { None, Ads, Blended, Iap, Google, Organic, Tapjoy };
BOOST_DESCRIBE_ENUM(EAdjustCampaign, None, Ads, Blended, Iap, Google, Organic, Tapjoy)

struct ParameterAdjust {
  std::string Name;
  std::string Value;
};

// Tells which campaign brought the player, and hears what the player is worth.
class IAdjustService : public IService<IAdjustService> {
 public:
  virtual bool IsAdjustInitialized() const = 0;
  // No currency is passed along with the value.
  virtual void TrackAdsRevenue(double value, const std::string& network, const std::string& unit,
                               const std::string& placement) = 0;
  virtual void TrackEventIap(const PurchaseRecord& purchase) = 0;
  // The listener's parameter type picks the overload. A lambda taking auto would fit both and be
  // ambiguous, so spell the type out.
  virtual Subscription RegisterOnGetCampaign(const Object& owner,
                                             std::function<void(const std::string&)> listener) = 0;
  virtual Subscription RegisterOnGetCampaign(const Object& owner,
                                             std::function<void(EAdjustCampaign)> listener) = 0;
  virtual std::string Idfa() const = 0;
  virtual std::string GetCampaignName() const = 0;
  virtual EAdjustCampaign GetCampaignType() const = 0;
  virtual void TrackEvent(const std::string& adjustToken) = 0;
  // Each parameter goes as a pair of texts, so numbers must be formatted by the caller.
  virtual void TrackEvent(const std::string& adjustToken,
                          const std::vector<ParameterAdjust>& parameters) = 0;
};

class IAdjustSetting {
 public:
  virtual ~IAdjustSetting() = default;

  virtual std::string GetAdjustAppToken() const = 0;
  virtual int GetAdjustEnvironment() const = 0;
  virtual std::string GetAdjustIapToken() const = 0;
  virtual std::string AdjustInAppPurchaseToken() const = 0;
};

class IAdjustTracking {
 public:
  virtual ~IAdjustTracking() = default;

  virtual void TrackAdjustCampaign(const std::string& campaign) = 0;
};

class IDeviceIdProvider {
 public:
  virtual ~IDeviceIdProvider() = default;

  virtual std::string DeviceId() const = 0;
};

class IIdfaProvider {
 public:
  virtual ~IIdfaProvider() = default;

  // Has the same signature as IAdjustService::Idfa, so a class that implements both interfaces
  // answers both with one function.
  virtual std::string Idfa() const = 0;
};

}  // namespace boltara
