/*
 * Reads the season pass's remote record from JSON and resolves its theme, falling back to defaults
 * or the previous value on bad input.
 */
#include "features/battle_pass/bp_config.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace boltara::BattlePass {

BattlePassType BPRemoteConfig::GetBattlePassType() const {
  const std::string_view name = Trim(battlePassType);
  if (const auto member = ParseEnum<BattlePassType>(name)) return *member;
  const std::optional<int> number = ParseInt(name);
  // The cast alone would accept any integer, so the number must match a declared member; otherwise
  // the Dovez fallback applies.
  if (number && std::ranges::count(EnumValues<BattlePassType>(), BattlePassType(*number)) > 0) {
    return BattlePassType(*number);
  }
  return BattlePassType::Dovez;
}

void ScriptableBP::ParseValue(const std::string& data) {
  if (const auto record = Read(data)) SetValue(*record);
}

void ScriptableBP::LoadPrefValue() {
  if (const auto record = Read(Preferences().GetString(prefKey))) SetValue(*record);
}

std::optional<BPRemoteConfig> ScriptableBP::Read(const std::string& data) const {
  try {
    const Json json = Json::Parse(data);
    // Valid JSON such as 5 or [] is still no record; throwing here sends it through the same
    // warning and empty result as a syntax error.
    if (!json.IsObject()) throw JsonError("it is not a record");
    return FromJson<BPRemoteConfig>(json);
  } catch (const JsonError& error) {
    Log::Warning("The season pass's record stays as it was: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace boltara::BattlePass
