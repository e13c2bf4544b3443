#pragma once

#include <string>
#include <vector>

#include "ostra/core/scriptable_setting.h"

namespace boltara::ostra {

// The advertising ids of the devices that get test advertisements.
struct AdsTestDevicesProvider : ScriptableSetting<AdsTestDevicesProvider> {
  static std::vector<std::string> TestDevices() {
    return IsExist() ? Instance()->testDevices : std::vector<std::string>();
  }

  std::vector<std::string> testDevices;
};
BOOST_DESCRIBE_STRUCT(AdsTestDevicesProvider, (), (testDevices))

}  // namespace boltara::ostra
