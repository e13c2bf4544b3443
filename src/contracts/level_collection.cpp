/*
 * Turns one JSON entry into a level.
 */
#include "contracts/level_collection.h"

#include "engine/json/json_convert.h"

namespace boltara {

void ReadJson(const Json& json, LevelConfig& level) {
  // Clears the reused object first, so null leaves no old values behind.
  level = {};
  if (json.IsNull()) return;
  detail::ReadField(json, "id", level.id);
  detail::ReadField(json, "levelType", level.levelType);
  detail::ReadField(json, "isHard", level.isHard);
  // Both derive from the id, so they must follow its read.
  level.levelTemplate = level.id;
  level.levelIcon = "levels/" + level.id;
}

}  // namespace boltara
