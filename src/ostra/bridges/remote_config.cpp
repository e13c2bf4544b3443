/*
 * Reads remote values through the game's registered service, and lets a task wait until they have
 * been fetched.
 */
#include "ostra/bridges/remote_config.h"

#include "engine/core/time.h"

namespace boltara::ostra {
namespace {

constexpr double kTimeoutSeconds = 20;
constexpr double kPollSeconds = 1;

const IRemoteConfig* FindOrComplain() {
  const auto* remote = IGlobalService<IRemoteConfig>::TryGet();
  if (!remote) {
    Debugger::LogError(
        "RemoteConfig is not exist, please check if you have implemented IRemoteConfig.");
  }
  return remote;
}

}  // namespace

std::string RemoteConfigUtility::GetRemoteConfigData(const std::string& key,
                                                     const std::string& defaultValue) {
  const IRemoteConfig* remote = FindOrComplain();
  return remote ? remote->GetRemoteConfigData(key, defaultValue) : defaultValue;
}

// The task ends in the same way after a fetch, a timeout or a missing service, so its end does not
// prove that values are there.
Task<> RemoteConfigUtility::WaitForRemoteConfig() {
  const double deadline = Time::Real() + kTimeoutSeconds;
  // The service is looked up anew after each pause, since it may have gone or been replaced
  // meanwhile.
  for (auto* remote = FindOrComplain(); remote && !remote->IsDataFetched();
       remote = FindOrComplain()) {
    if (Time::Real() > deadline) {
      Debugger::LogError("RemoteConfig data fetch timeout.");
      co_return;
    }
    co_await DelayRealTime(kPollSeconds);
  }
}

}  // namespace boltara::ostra
