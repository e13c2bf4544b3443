#include "board/collection/level_database.h"

#include "framework/helpers/random_helpers.h"

namespace boltara {

LevelConfig LevelDatabase::GetRandomLevel(int seed) const {
  SharedRng().Seed(seed);
  return GameHelper::RandomValue(levels);
}

bool ScriptableLevelRemover::IsRemoveLevel(const std::string& levelId) const {
  return std::ranges::count(Value(), levelId) > 0;
}

Subscription ScriptableLevelRemover::RegisterOnRemoveLevelChange(const Object& owner,
                                                                 Action action) {
  return RegisterOnValueChanged(owner, [action = std::move(action)](const auto&) { action(); });
}

}  // namespace boltara
