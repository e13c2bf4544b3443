/*
 * Supplies the debugger's categories: one reads and drives the ad service, the other opens the ad
 * network's tools. DebuggerElement asks a category for its fields and buttons on each draw. The
 * buttons carry actions that run later, on a tap, and find the service at that moment.
 */
#include "ostra/debugger/categories.h"

#include "ostra/core/string_extension.h"
#include "ostra/debugger/panel_ad_max_debugger.h"
#include "ostra/service/ad_service.h"
#include "ostra/service/ad_static.h"
#include "platform/ads/ad_network.h"

namespace boltara::ostra {
namespace {

class AdServiceDebugger final : public IDebuggerCategory {
 public:
  // The default would turn "AdServiceDebugger" into "Ad Service Debugger".
  std::string Name() const override { return "AdService"; }

  std::vector<DebuggerField> Fields() const override {
    const auto text = [](bool value) { return value ? "True" : "False"; };
    // These are plain strings taken at the time of the call; they change on screen only with the
    // next draw.
    return {{"Is Interstitial Ready", text(Ads().IsInterstitialReady())},
            {"Is Rewarded Video Ready", text(Ads().IsRewardedVideoReady())},
            {"Is Banner Showing", text(Ads().IsBannerShowing())}};
  }

  std::vector<DebuggerButton> Buttons() const override {
    // The empty second argument means that nothing here runs when the advertisement is over.
    return {{"Show Interstitial", [] { Ads().ShowInterstitial("test", {}); }},
            {"Raise Interstitial NotReady", NotReady(EAdFormat::Interstitial)},
            {"Show Rewarded Video", [] { Ads().ShowRewardedVideo("test", {}); }},
            {"Raise Rewarded Video NotReady", NotReady(EAdFormat::RewardedVideo)},
            {"Show Banner", [] { Ads().ShowBanner(); }},
            {"Hide Banner", [] { Ads().HideBanner(); }},
            {"Destroy Banner", [] { Ads().DestroyBanner(); }}};
  }

 private:
  // Looked up on every call instead of being stored, so that a button uses the service registered
  // when it is tapped.
  static IAdService& Ads() { return ServiceLocator::Global().Get<IAdService>(); }
  static Action NotReady(EAdFormat format) {
    // The format is captured by value because the action outlives this call.
    return [format] { AdStatic::RaiseAdShowFailNotReady("debugger", format); };
  }
};

class AdMaxDebugger final : public IDebuggerCategory {
 public:
  std::vector<DebuggerButton> Buttons() const override {
    return {{"Show Debugger Panel", &PanelAdMaxDebugger::Show},
            {"Show Mediation Debugger", [] { AdNetwork().ShowMediationDebugger(); }}};
  }
};

}  // namespace

std::string IDebuggerCategory::Name() const {
  // IDebuggerCategory is polymorphic, so typeid of the object names the derived class:
  // "AdMaxDebugger" becomes "Ad Max Debugger".
  return StringExtension::CamelCaseToWords(TypeName(typeid(*this)));
}

std::vector<std::shared_ptr<IDebuggerCategory>> CreateCategories() {
  return {std::make_shared<AdServiceDebugger>(), std::make_shared<AdMaxDebugger>()};
}

}  // namespace boltara::ostra
