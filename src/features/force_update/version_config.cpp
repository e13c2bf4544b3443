/*
 * Compares dotted version texts part by part to tell whether a build is too old, and produces a
 * sample record for the running build.
 */
#include "features/force_update/version_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/json/json_convert.h"
#include "platform/clipboard.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace boltara {

namespace {

// As numbers where both are, so that 9 is below 10; otherwise as text.
bool IsLowerPart(const std::string& part, const std::string& other) {
  const auto number = ParseLong(part), otherNumber = ParseLong(other);
  return number && otherNumber ? *number < *otherNumber : part < other;
}

}  // namespace

VersionConfig VersionConfig::GetDefaultConfig() {
  // The minimum equals this build's own version, which is not below itself, so the record does not
  // lock this build out.
  VersionConfig config{Device::AppVersion(), Device::AppVersion(), true};
  const std::string json = ToJsonText(config);
  Platform::Get().clipboard->SetText(json);
  Log::Info("Default VersionConfig copied to clipboard:\n{}", json);
  return config;
}

bool VersionConfig::LocksOut(std::string_view version) const {
  // 1.9 is below 1.10 because 9 is below 10, and 1.2 is below 1.2.0 because it runs out of parts
  // first.
  return forceUpdate && std::ranges::lexicographical_compare(Split(version, '.'),
                                                             Split(minVersion, '.'), IsLowerPart);
}

}  // namespace boltara
