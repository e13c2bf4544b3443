#include "platform/ads/sample_advertisement.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "platform/overlay/overlay.h"

namespace boltara {
namespace {

// Time in the background is not time watched.
constexpr float kLongestFrame = 0.1f;
constexpr float kRayDegreesPerSecond = -14;

}  // namespace

Node& SampleAdvertisement::Open(Listeners listeners) {
  return overlay::Open("Advertisement", overlay::kAdvertisementOrder, [&](Node& root) {
    root.Add<SampleAdvertisement>(std::move(listeners)).Build();
  });
}

void SampleAdvertisement::OnUpdate() {
  const float seconds = std::min(Time::RealDelta(), kLongestFrame);
  _rays->RotateAround(kForward, kRayDegreesPerSecond * seconds);
  if (!_listeners.onReward) return;
  _watchedSeconds += seconds;
  ShowProgress();
  // Half a frame early rather than a whole one late.
  if (_watchedSeconds + seconds / 2 >= kSecondsToReward) {
    _status->SetText("Reward earned!");
    _fill->SetFillAmount(1);
    CallOnce(_listeners.onReward);
  }
}

void SampleAdvertisement::ShowProgress() {
  const double left = std::max(1.0, std::ceil(kSecondsToReward - _watchedSeconds));
  _status->SetText(fmt::format("Reward in {} s", left));
  _fill->SetFillAmount(static_cast<float>(_watchedSeconds / kSecondsToReward));
}

void SampleAdvertisement::Close() {
  _listeners.onReward = nullptr;
  GetNode().Destroy();
  CallOnce(_listeners.onClose);
}

}  // namespace boltara
