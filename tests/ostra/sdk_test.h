#pragma once

#include <map>

#include "engine/json/json.h"
#include "ostra/bridges/permissions.h"
#include "ostra/bridges/remote_config.h"
#include "ostra/bridges/tracking.h"
#include "ostra/service/ad_service.h"
#include "support/engine_test.h"

namespace boltara {
class Node;
}

namespace boltara::ostra {

using Texts = std::vector<std::string>;

// Stands in for everything that a game supplies to the SDK.
struct FakeGame : IRemoteConfig, IFirebaseTracking, IRemoveAdsStatus, IAdRewardedLoadPermission {
  bool IsDataFetched() const override { return isFetched; }
  std::string GetRemoteConfigData(const std::string& key,
                                  const std::string& defaultValue) const override;
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  bool IsRemoveAds() const override { return isRemoveAds; }
  bool CanLoad() const override { return canLoadRewarded; }

  bool isFetched = true;
  bool isRemoveAds = false;
  bool canLoadRewarded = true;
  std::map<std::string, std::string> remote, properties;
  // The parameters of each "ad_track".
  std::vector<Json> tracked;
};

// The SDK with the shipped unit ids, on the local ad network.
class SdkTest : public EngineTest {
 protected:
  SdkTest();

  // With the provider that the remote value names; loads that fill have been answered.
  void StartSdk(const std::string& provider = {});
  static IAdService& Ads() { return *IGlobalService<IAdService>::Global(); }
  // A merge patch over the network's settings.
  static void SetNetwork(std::string_view json);

  // Touches the topmost button of that name.
  void Tap(const std::string& name);
  void CloseAd();
  static Node* Screen(const std::string& name);
  static bool IsAdOnScreen() { return Screen("Advertisement") != nullptr; }

  std::vector<Json> Calls(std::string_view call) const;
  // The unit of each such call, leaving out those whose id lacks the prefix, and the prefix.
  Texts Units(std::string_view call, const std::string& prefix = {}) const;
  // In whole seconds since the start.
  std::vector<int> LoadTimes(const std::string& unit) const;
  Texts TrackedActions(std::string_view format) const;

  FakeGame game;
  std::vector<Json> journal;
  int calls = 0;
  Action count = [this] { ++calls; };
};

}  // namespace boltara::ostra
