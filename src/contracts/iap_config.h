#pragma once

#include <boost/describe.hpp>

#include "contracts/purchases.h"

namespace boltara {

// One entry of the catalogue in SdkSetting.
struct IAPConfig : IIapConfig {
  std::string GetSku() const override { return skuAndroid; }
  std::string GetDefaultPriceStringInDollar() const override { return defaultPriceStringInDollar; }
  int GetPriceInDollar() const override { return priceInDollar; }
  std::string GetPriceInDollarDefault() const override { return defaultPriceStringInDollar; }
  std::string FirebaseTrackingId() const override { return firebaseTrackingId; }
  std::string AdjustTrackingToken() const override;

  // The product's identifier on every platform.
  std::string skuAndroid;
  std::string skuIOS;
  std::string packName;
  int priceInDollar = 0;
  // Shown while the store gives no price.
  std::string defaultPriceStringInDollar;
  std::string firebaseTrackingId;
  std::string adjustTrackingTokenAndroid;
  std::string adjustTrackingTokenIos;
};
BOOST_DESCRIBE_STRUCT(IAPConfig, (),
                      (skuAndroid, skuIOS, packName, priceInDollar, defaultPriceStringInDollar,
                       firebaseTrackingId, adjustTrackingTokenAndroid, adjustTrackingTokenIos))

}  // namespace boltara
