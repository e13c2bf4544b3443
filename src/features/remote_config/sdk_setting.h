#pragma once

#include "contracts/ads_rules.h"
#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/iap_config.h"
#include "framework/config/game_config.h"
#include "platform/attribution.h"

namespace boltara {

// What the outside services need to know of the game: the attribution tokens, which remote key
// feeds which value asset, and the store's catalogue.
struct SdkSetting : GameConfig, IAdjustSetting, IFirebaseSetting, IIapSetting, IAdsSetting {
  static constexpr const char* CONFIG_NAME = "SdkSetting";

  std::string GetAdjustAppToken() const override { return adjustAppToken; }
  int GetAdjustEnvironment() const override { return static_cast<int>(adjustEnvironment); }
  std::string GetAdjustIapToken() const override { return adjustIapTokenAndroid; }
  std::string AdjustInAppPurchaseToken() const override { return adjustInAppPurchaseTokenAndroid; }
  const std::vector<RemoteConfigData>& RemoteData() const override { return remoteData; }
  std::vector<const IIapConfig*> GetIapConfigs() const override {
    std::vector<const IIapConfig*> products;
    for (const IAPConfig& product : iapConfigs) products.push_back(&product);
    return products;
  }

  std::string adjustAppToken, adjustAppTokenIos;
  std::string adjustIapTokenAndroid, adjustIapTokenIos;
  std::string adjustInAppPurchaseTokenAndroid, adjustInAppPurchaseTokenIos;
  // Only named in the log: attribution always starts in production.
  AttributionEnvironment adjustEnvironment = AttributionEnvironment::Production;
  // Applied in this order.
  std::vector<RemoteConfigData> remoteData;
  std::vector<IAPConfig> iapConfigs;

 protected:
  void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(SdkSetting, (),
                      (adjustAppToken, adjustAppTokenIos, adjustIapTokenAndroid, adjustIapTokenIos,
                       adjustInAppPurchaseTokenAndroid, adjustInAppPurchaseTokenIos,
                       adjustEnvironment, remoteData, iapConfigs))

}  // namespace boltara
