#pragma once

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/segments.h"
#include "framework/config/scriptable_variable.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara {

enum class EFirestoreFetchTech { query, listen };
BOOST_DESCRIBE_ENUM(EFirestoreFetchTech, query, listen)

using ScriptableCdpSegment = ScriptableSerializable<CdpSegmentData>;

// Follows the segment into which an outside service has sorted the player, and grades it.
class CdpSegmentManager : public Component,
                          public ICdpSegmentProvider,
                          public Needs<IFirebaseService, ICdpSegment, IDeviceIdProvider> {
 public:
  static constexpr std::string_view MONET_CATEGORY = "monet";

  void Init(IFirebaseService& analytics, ICdpSegment& documents,
            IDeviceIdProvider& device) override;

  ECdpSegment GetCdpSegment() const override { return _currentSegment.Value(); }
  EUserSegment GetUserSegment() const override;

  // For whoever reads the document once, with ICdpSegment::GetSpecificCdpSegment.
  void OnQuerySucceeded(const CdpSegmentData& data);
  void OnQueryFailed(const std::string& error);

 private:
  void OnStart() override;
  void OnChanged(const CdpSegmentData& data);
  void StoreMonetSegment();
  void TrackFirstAudience(EFirestoreFetchTech how);

  Ref<IFirebaseService> _analytics;
  Ref<ICdpSegment> _documents;
  Ref<IDeviceIdProvider> _device;
  VPrefs<ECdpSegment> _currentSegment{"cdp_segment_current", ECdpSegment::no_value};
  CdpSegmentData _segmentData;
};

}  // namespace boltara
