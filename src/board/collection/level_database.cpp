/*
 * Rejects a database whose main list has no usable level, draws a random level by seed, and tells
 * which level ids are withdrawn.
 */
#include "board/collection/level_database.h"

#include <algorithm>

#include "engine/json/json.h"
#include "framework/helpers/random_helpers.h"

namespace boltara {

void CheckLimits(const LevelDatabase& database) {
  if (std::ranges::none_of(database.levels,
                           [](const LevelConfig& level) { return !level.id.empty(); })) {
    throw JsonError("expected a level with an id", "levels");
  }
}

LevelConfig LevelDatabase::GetRandomLevel(int seed) const {
  // Restarts the shared generator, so later draws from it depend on this seed too.
  SharedRng().Seed(seed);
  return GameHelper::RandomValue(levels);
}

bool ScriptableLevelRemover::IsRemoveLevel(const std::string& levelId) const {
  return std::ranges::count(Value(), levelId) > 0;
}

Subscription ScriptableLevelRemover::RegisterOnRemoveLevelChange(const Object& owner,
                                                                 Action action) {
  // The new value is dropped; listeners ask IsRemoveLevel again.
  return RegisterOnValueChanged(owner, [action = std::move(action)](const auto&) { action(); });
}

}  // namespace boltara
