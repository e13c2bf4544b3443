#pragma once

#include <string>

#include "engine/task/task.h"
#include "ostra/core/global_service.h"

namespace boltara::ostra {

// Supplied by the game.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual bool IsDataFetched() const = 0;
  // The default while nothing is fetched and for an empty value. It never throws.
  virtual std::string GetRemoteConfigData(const std::string& key,
                                          const std::string& defaultValue) const = 0;
};

// Without a registered IRemoteConfig these log an error and go on with the defaults.
class RemoteConfigUtility {
 public:
  static bool Exist() { return IGlobalService<IRemoteConfig>::Exist(); }
  static std::string GetRemoteConfigData(const std::string& key,
                                         const std::string& defaultValue = {});
  // Until the values are fetched, or for about 20 seconds of real time.
  static Task<> WaitForRemoteConfig();
};

}  // namespace boltara::ostra
