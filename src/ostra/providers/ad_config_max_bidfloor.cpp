/*
 * Overrides the tiered ad unit settings from remote config, with one key for each field.
 * ParseConfig gives each format's prefix to OverrideTiers, which passes the fields on to Override.
 * A value that cannot be read is logged and leaves its field alone, while the others still apply.
 */
#include "ostra/providers/ad_config_max_bidfloor.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "ostra/bridges/remote_config.h"

namespace boltara::ostra {
namespace {

// Chosen over the template for string fields, so ids are taken as raw text and need no JSON
// quotes.
void Assign(const std::string& text, std::string& id) { id = text; }

template <class T>
void Assign(const std::string& text, T& field) {
  const Json json = Json::Parse(text);
  // A literal null counts as an error, so that Override logs it and the field keeps its value.
  if (json.IsNull()) throw JsonError("expected a value");
  field = FromJson<T>(json);
}

template <class T>
void Override(const IRemoteConfig& remote, const std::string& key, T& field) {
  const std::string text = remote.GetRemoteConfigData(key, "");
  // An absent key and an empty value look the same here, so an id cannot be overridden with an
  // empty one.
  if (text.empty()) return;
  AdDebugger::Log(fmt::format("ParseConfig: {} = {}", key, text));
  try {
    Assign(text, field);
  } catch (const JsonError& error) {
    AdDebugger::LogWarning(fmt::format("ParseConfig: {} is ignored: {}", key, error.what()));
  }
}

void OverrideTiers(const IRemoteConfig& remote, const std::string& prefix,
                   AdUnitConfig_MaxBidfloor& tiers) {
  // With the prefix "bidfloor_rewarded_" the key is "bidfloor_rewarded_main_id".
  Override(remote, prefix + "main_id", tiers.MainId);
  Override(remote, prefix + "main_load_delay", tiers.MainIdLoadInterval);
  Override(remote, prefix + "bf_ids", tiers.BfIds);
  Override(remote, prefix + "bf_load_delay", tiers.BfIdsLoadInterval);
  Override(remote, prefix + "backup_id", tiers.BackUpId);
  Override(remote, prefix + "backup_load_delay", tiers.BackUpIdLoadInterval);
}

}  // namespace

std::vector<std::string> AdUnitConfig_MaxBidfloor::AllIds() const {
  std::vector<std::string> ids = BfIds;
  // The order is main, bid floors, backup; empty ids are kept.
  ids.insert(ids.begin(), MainId);
  ids.push_back(BackUpId);
  return ids;
}

void AdConfig_MaxBidfloor::ParseConfig() {
  AdDebugger::Log("Start Parsing Ads Remote Config");
  const IRemoteConfig* remote = IGlobalService<IRemoteConfig>::Global();
  if (!remote) return AdDebugger::LogError("ParseConfig: remoteConfig is null");
  OverrideTiers(*remote, "bidfloor_interstitial_", Interstitial());
  OverrideTiers(*remote, "bidfloor_rewarded_", Rewarded());
  // If ParseInt gives no number, the size stays as it was and nothing is logged.
  if (const auto size = ParseInt(remote->GetRemoteConfigData(AdsCacheSizeKey, ""))) {
    AdDebugger::Log(fmt::format("ParseConfig: {} = {}", AdsCacheSizeKey, *size));
    Rewarded().AdsCacheSize = *size;
  }
}

}  // namespace boltara::ostra
