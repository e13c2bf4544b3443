/*
 * Names the parameter sets and declares the interfaces for reading, switching and tracking the
 * current one, with the revenue thresholds and bins beside them. None of these interfaces derives
 * from IService, so none brings a static accessor of its own and an implementation has to be
 * handed to its users another way.
 */
#pragma once

#include <functional>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/signal.h"

namespace boltara {

// The sets of monetisation parameters.
enum class EDiversityType {
  // Being 0, this is what a value-initialised EDiversityType holds.
  none,
  blended,
  ads,
  purchased,
  iap,
  blended_ads,
  google,
  organic,
  tapjoy,
  ads_ecpm_switch_iap,
  blended_ecpm_switch_ads
};
// Repeats the enumerators by hand: one added above but not here has no description, so a lookup by
// name would miss it.
BOOST_DESCRIBE_ENUM(EDiversityType, none, blended, ads, purchased, iap, blended_ads, google,
                    organic, tapjoy, ads_ecpm_switch_iap, blended_ecpm_switch_ads)

class IDiversityService {
 public:
  virtual ~IDiversityService() = default;

  virtual EDiversityType GetCurrentScriptType() const = 0;
  virtual void SwitchScript(EDiversityType type, bool isStart) = 0;
  virtual std::string GetCurrentScriptJson() const = 0;
  virtual Subscription RegisterOnScriptChanged(const Object& owner,
                                               std::function<void(EDiversityType)> listener) = 0;
};

class IDiversityTracking {
 public:
  virtual ~IDiversityTracking() = default;

  virtual void TrackEventStart(EDiversityType type) = 0;
  virtual void TrackEventSwitch(EDiversityType type) = 0;
};

class IAdsSwitchToIapEcpmThresholdProvider {
 public:
  virtual ~IAdsSwitchToIapEcpmThresholdProvider() = default;

  virtual double GetAdRevThreshold() const = 0;
};

// Has the same method as the threshold interface above but stays a distinct type, so the compiler
// refuses one where the other is expected.
class IBlendedSwitchToAdsEcpmThresholdProvider {
 public:
  virtual ~IBlendedSwitchToAdsEcpmThresholdProvider() = default;

  virtual double GetAdRevThreshold() const = 0;
};

class IEcpmSegmentBinDataAdsCampaignProvider {
 public:
  virtual ~IEcpmSegmentBinDataAdsCampaignProvider() = default;

  virtual int GetBin(double adRevenue) const = 0;
};

class IEcpmSegmentBinDataBldCampaignProvider {
 public:
  virtual ~IEcpmSegmentBinDataBldCampaignProvider() = default;

  virtual int GetBin(double adRevenue) const = 0;
};

class IEcpmSegmentSwitchPermission {
 public:
  virtual ~IEcpmSegmentSwitchPermission() = default;

  virtual bool CanSwitch() const = 0;
};

}  // namespace boltara
