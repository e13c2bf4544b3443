/*
 * Fills the "Ads" category with entries that look the advertisement service up again at each read
 * or press, so with no service the two readings show "false" and the buttons that need it do
 * nothing. The substitute is a component on a kept-alive node. A global reference to it is the
 * record that both CheatADs and HasCheatAdsService consult.
 */
#include "devtools/console/containers/cheat_ads.h"

#include "contracts/ads.h"
#include "devtools/ads/cheat_ads_service.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "ostra/core/service_locator.h"
#include "ostra/debugger/sdk_debugger.h"

namespace boltara {
namespace {

constexpr const char* kPlacement = "Cheat";

std::string Flag(bool value) { return value ? "true" : "false"; }

// Handed out by reference so that the same function serves to test the slot and to fill it. It is
// empty until CheatADs has run.
Ref<CheatAdsService>& Substitute() { return Global<Ref<CheatAdsService>>(); }

void ShowBidFloorVisualizer() {
  if (auto* visualizer = ostra::ServiceLocator::Global().TryGet<ostra::IAdVisualizer>()) {
    visualizer->Show();
  } else {
    Log::Warning("IAdVisualizer is null!");
  }
}

}  // namespace

bool CheatAds::HasCheatAdsService() { return static_cast<bool>(Substitute()); }

void CheatAds::CheatADs() {
  // A second press stops here; otherwise it would add another node and component and overwrite the
  // reference to the first.
  if (Substitute()) return;
  Node& node = Scenes::KeepAlive().AddChild(CheatAdsService::kObjectName);
  Substitute() = node.Add<CheatAdsService>();
}

CheatAds::CheatAds() {
  SetEntries(OptionList(CheatCategory)
                 .ReadOnly("IsInterstitialReady",
                           [] {
                             const auto* ads = IAdsService::TryGet();
                             return Flag(ads && ads->IsInterstitialReady());
                           })
                 .ReadOnly("IsRewardedReady",
                           [] {
                             const auto* ads = IAdsService::TryGet();
                             return Flag(ads && ads->IsRewardedReady());
                           })
                 .Button("CheatAdsInterval",
                         [] {
                           if (auto* ads = IAdsService::TryGet()) ads->CheatAdsInterval();
                         })
                 .Button("ShowInterstitial",
                         [] {
                           if (auto* ads = IAdsService::TryGet()) {
                             ads->ShowInterstitial(kPlacement,
                                                   [] { Log::Info("Interstitial Done"); });
                           }
                         })
                 .Button("ShowRewarded",
                         [] {
                           if (auto* ads = IAdsService::TryGet()) {
                             // One of two callbacks reports the outcome, so the log tells a
                             // rewarded advertisement that was completed from one that failed.
                             ads->ShowRewarded(
                                 kPlacement, [] { Log::Info("Rewarded Done"); },
                                 [] { Log::Info("Rewarded Fail"); });
                           }
                         })
                 .Button("CheatADs", &CheatAds::CheatADs)
                 .Button("ShowBidFloorVisualizer", [] {
                   // The console closes after the call even when there is no visualizer and a
                   // warning in the log is the sole result.
                   ShowBidFloorVisualizer();
                   HideOptions();
                 }));
}

}  // namespace boltara
