/*
 * Completes the loaded remote data with bindings added in code; for a key listed in both, the
 * asset's row wins.
 */
#include "features/remote_config/sdk_setting.h"

#include <algorithm>

namespace boltara {

void SdkSetting::OnLoaded() {
  for (const RemoteConfigData& row : RemoteBindings::Added()) {
    if (std::ranges::none_of(remoteData, [&](const auto& own) { return own.key == row.key; }))
      remoteData.push_back(row);
  }
}

}  // namespace boltara
