#include "features/monetisation/cdp_segment_manager.h"

#include <algorithm>

#include "contracts/records/event_cdp_track.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace boltara {
namespace {

std::optional<ECdpSegment> ParseSegment(const std::string& audienceId) {
  if (const std::optional<int> number = ParseInt(audienceId))
    return static_cast<ECdpSegment>(*number);
  return ParseEnum<ECdpSegment>(audienceId);
}

}  // namespace

void CdpSegmentManager::Init(IFirebaseService& analytics, ICdpSegment& documents,
                             IDeviceIdProvider& device) {
  _analytics = analytics;
  _documents = documents;
  _device = device;
}

void CdpSegmentManager::OnStart() {
  _analytics->RegisterOnFirebaseInit(*this, [this] {
    _documents->ListenToCdpSegment(
        _device->DeviceId(),
        WhileAlive(*this, [this](const CdpSegmentData& data) { OnChanged(data); }));
  });
}

EUserSegment CdpSegmentManager::GetUserSegment() const {
  switch (GetCdpSegment()) {
    case ECdpSegment::ad_whale:
    case ECdpSegment::iap_whale:
      return EUserSegment::high;
    case ECdpSegment::ad_dolphin:
    case ECdpSegment::iap_minnow:
    case ECdpSegment::iap_dolphin:
      return EUserSegment::medium;
    default:
      return EUserSegment::low;
  }
}

void CdpSegmentManager::OnChanged(const CdpSegmentData& data) {
  Log::Info("The segment document changed");
  _segmentData = data;
  if (data.segments.empty()) return;
  StoreMonetSegment();
  _analytics->SetUserProperties("monet_segment", data.segments.front().audience_id);
  TrackFirstAudience(EFirestoreFetchTech::listen);
}

void CdpSegmentManager::StoreMonetSegment() {
  const auto& segments = _segmentData.segments;
  const auto monet = std::ranges::find(segments, MONET_CATEGORY, &CdpSegmentCategory::category);
  if (monet == segments.end()) return;
  if (const std::optional<ECdpSegment> segment = ParseSegment(monet->audience_id)) {
    _currentSegment.SetValue(*segment);
    Log::Info("The monetisation segment is {}", EnumName(*segment));
  }
}

void CdpSegmentManager::OnQuerySucceeded(const CdpSegmentData& data) {
  _segmentData = data;
  if (!data.segments.empty()) TrackFirstAudience(EFirestoreFetchTech::query);
}

void CdpSegmentManager::OnQueryFailed(const std::string& error) {
  Event_Cdp_Track{.status = "0",
                  .error = error,
                  .type = EnumName(EFirestoreFetchTech::query),
                  .user_id = _device->DeviceId()}
      .Track();
}

void CdpSegmentManager::TrackFirstAudience(EFirestoreFetchTech how) {
  Event_Cdp_Track{.status = "1",
                  .audience_ids = _segmentData.segments.front().audience_id,
                  .type = EnumName(how),
                  .user_id = _device->DeviceId()}
      .Track();
}

}  // namespace boltara
