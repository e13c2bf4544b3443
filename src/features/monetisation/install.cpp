/*
 * Declares the feature's value assets, then hooks into the service scene, where the manager, its
 * sets and the rules are put together. The declarations run at once in Install, while the scene
 * callback fetches the sets by name when it builds the node.
 */
#include "features/monetisation/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/monetisation/cdp_segment_manager.h"
#include "features/monetisation/diversity_manager.h"
#include "features/monetisation/diversity_rules.h"
#include "features/monetisation/ecpm_segment.h"

namespace boltara::Monetisation {

namespace {

// The type none maps to diversity_fallback, the set that stands in for others; ads, for example,
// maps to diversity_ads.
std::string ScriptAssetName(EDiversityType type) {
  return "diversity_" + (type == EDiversityType::none ? "fallback" : EnumName(type));
}

void DeclareAssets() {
  Configs::Declare<DiversityConfig, IDiversitySetting>("DiversityConfig");
  Configs::Declare<EcpmSegmentPermission, IEcpmSegmentSwitchPermission>("ecpm_segment_permission");
  Configs::Declare<EcpmSegmentAdsSwitchToIapThreshold, IAdsSwitchToIapEcpmThresholdProvider>(
      "ecpm_ads_switch_to_iap_threshold");
  Configs::Declare<EcpmSegmentBlendedSwitchToAdsThreshold,
                   IBlendedSwitchToAdsEcpmThresholdProvider>(
      "ecpm_blended_switch_to_ads_threshold");
  Configs::Declare<EcpmSegmentBinDataAdsCampaignData, IEcpmSegmentBinDataAdsCampaignProvider>(
      "ecpm_bins_ads_campaign");
  Configs::Declare<EcpmSegmentBinDataBldCampaignData, IEcpmSegmentBinDataBldCampaignProvider>(
      "ecpm_bins_blended_campaign");
}

void BuildDiversity(Node& node) {
  auto& manager = Services::Set<IDiversityService>(node.Add<DiversityManager>());
  // Goes through the enumeration itself, so a new type also needs an asset named by
  // ScriptAssetName.
  for (const EDiversityType type : EnumValues<EDiversityType>()) {
    manager.scripts[type] = Configs::Get<ScriptableDiversityScript>(ScriptAssetName(type));
  }
  // Needs the finished manager, since the answerers are added to its node and keep a reference to
  // it.
  ServeDiversityRules(manager);
}

}  // namespace

void Install() {
  DeclareAssets();
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    BuildDiversity(scene.AddChild("Diversity"));
    Services::Set<ICdpSegmentProvider>(scene.AddChild("Segment").Add<CdpSegmentManager>());
  });
}

}  // namespace boltara::Monetisation
