#include "devtools/ads/cheat_ads_service.h"

#include "engine/task/wait.h"

namespace boltara {

// The game's callers expect an answer after the call that asked, as from a real network.
void InstantAds::Answer(Action callback) {
  if (!callback) return;
  Run([callback = std::move(callback)]() -> Task<> {
    co_await NextFrame();
    callback();
  });
}

void CheatAdsService::OnCreate() {
  if (auto* previous = IAdsService::TryGet()) previous->DestroyBanner();
  Services::Set<IAdsService>(*this);
}

void InstantAds::ShowRewarded(const std::string& /*position*/, Action onClaim, Action /*onFail*/) {
  Answer(std::move(onClaim));
}

void InstantAds::ShowInterstitial(const std::string& /*position*/, Action onClose) {
  Answer(std::move(onClose));
}

bool InstantAds::ShowAdsBreakLevel(const std::string& /*position*/, Action onClose) {
  Answer(std::move(onClose));
  return true;
}

}  // namespace boltara
