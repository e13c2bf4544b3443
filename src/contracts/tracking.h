/*
 * Declares the interfaces by which game code reports analytics events and asks what bears on them,
 * apart from whatever records the events. The live events and weekly quest interfaces derive from
 * IService; the other three are plain abstract classes whose virtual destructors let an owner
 * delete an implementation through the interface.
 */
#pragma once

#include <string>

#include "framework/services/services.h"

namespace boltara {

class ILiveOpsEventTracking : public IService<ILiveOpsEventTracking> {
 public:
  virtual void TrackEventOpenPopup(const std::string& eventName) = 0;
  // Milestones are passed as text here and in the calls below, so a caller with a numbered rung
  // has to format it first.
  virtual void TrackEventClaimReward(const std::string& eventName,
                                     const std::string& mileStone) = 0;
  virtual void TrackEventEligibleForReward(const std::string& eventName,
                                           const std::string& mileStone) = 0;
  virtual void TrackEventEligibleJoinEvent(const std::string& eventName) = 0;
  virtual void TrackEventEligibleForBonusBank(const std::string& eventName,
                                              const std::string& mileStone,
                                              const std::string& points) = 0;
  virtual void TrackEventEnd(const std::string& eventName, int remains) = 0;
  virtual void TrackMagicCauldronSelectPool(int userSegmentId, int poolId) = 0;
};

// Unlike the live events interface, no call takes an event name: the interface itself stands for
// the one event.
class IWeeklyQuestTracking : public IService<IWeeklyQuestTracking> {
 public:
  virtual void TrackEventOpenPopup() = 0;
  virtual void TrackEventClaimReward(const std::string& mileStone) = 0;
};

class ITotalIAPProvider {
 public:
  virtual ~ITotalIAPProvider() = default;

  virtual float TotalIAP() const = 0;
};

class IAdsTracking {
 public:
  virtual ~IAdsTracking() = default;

  // Six of the seven arguments are strings, so two of them swapped would still compile.
  // TrackEventAdsImpression takes the same list in the same order.
  virtual void TrackEventPaidAdsImpression(const std::string& adPlatform,
                                           const std::string& currency, double value,
                                           const std::string& adUnitName,
                                           const std::string& adNetwork,
                                           const std::string& adFormat,
                                           const std::string& placement) = 0;
  virtual void TrackEventAdsImpression(const std::string& adPlatform, const std::string& currency,
                                       double value, const std::string& adUnitName,
                                       const std::string& adNetwork, const std::string& adFormat,
                                       const std::string& placement) = 0;
};

class IEventTrackingFilter {
 public:
  virtual ~IEventTrackingFilter() = default;

  virtual bool IsEventAllowed(const std::string& eventName) const = 0;
};

}  // namespace boltara
