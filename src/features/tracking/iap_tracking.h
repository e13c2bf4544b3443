/*
 * Listens for successful purchases and sends two events for each, one to analytics and one to
 * attribution, under identifiers that the product itself carries.
 */
#pragma once

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/purchases.h"
#include "framework/services/needs.h"

namespace boltara {

// Sends each purchased product's own analytics and attribution events.
class IapTracking : public Component, public Needs<IIapService, IFirebaseService, IAdjustService> {
 public:
  void Init(IIapService& purchases, IFirebaseService& analytics,
            IAdjustService& attribution) override {
    // Both services are stored before registering, because the callback uses them without a check.
    _analytics = analytics;
    _attribution = attribution;
    purchases.RegisterOnIapSuccess(*this, [this](const IIapConfig& product) {
      _analytics->LogEvent(product.FirebaseTrackingId());
      _attribution->TrackEvent(product.AdjustTrackingToken());
    });
  }

 private:
  Ref<IFirebaseService> _analytics;
  Ref<IAdjustService> _attribution;
};

}  // namespace boltara
