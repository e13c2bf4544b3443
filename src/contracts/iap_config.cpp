#include "contracts/iap_config.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace boltara {

std::string IAPConfig::AdjustTrackingToken() const {
  return Platform::Get().device->Family() == DeviceFamily::iOS ? adjustTrackingTokenIos
                                                               : adjustTrackingTokenAndroid;
}

}  // namespace boltara
