/*
 * Leaves the choice between the Android and iOS tokens to ForDevice.
 */
#include "contracts/iap_config.h"
#include "platform/device.h"

namespace boltara {

std::string IAPConfig::AdjustTrackingToken() const {
  return ForDevice(adjustTrackingTokenAndroid, adjustTrackingTokenIos);
}

}  // namespace boltara
