/*
 * Maps a level number to a LevelConfig. Init copies the database's lists without the entries that
 * lack an id, and CheckLevelRemover then thins three of them in place. GetLevel reads the fixed
 * list by position and, past its end, wraps the number round a loop list chosen by LoopFor.
 */
#include "board/collection/level_collection_service.h"

#include "engine/core/rng.h"

namespace boltara {
namespace {

constexpr size_t kTestedLevels = 10;
// Level 43 ends in 3 and asks for the cube list, level 42 for the model list.
constexpr std::array kCubeLastDigits{1, 3, 4, 5, 8, 9};

std::vector<LevelConfig> WithoutEmpty(std::vector<LevelConfig> levels) {
  std::erase_if(levels, [](const LevelConfig& level) { return level.id.empty(); });
  return levels;
}

}  // namespace

void LevelCollectionService::Init(ILevelDatabase& levelDatabase, ILevelRemover& levelRemover) {
  _levelRemover = levelRemover;
  _fixLevels = _shippedLevels = WithoutEmpty(levelDatabase.GetLevels());
  _fixLevels_Test = WithoutEmpty(levelDatabase.GetLevels_Test());
  _loopLevelsCube = WithoutEmpty(levelDatabase.GetLoopLevelsCube());
  _loopLevelsModel = WithoutEmpty(levelDatabase.GetLoopLevelsModel());
  levelRemover.RegisterOnRemoveLevelChange(*this, [this] { CheckLevelRemover(); });
  CheckLevelRemover();
}

// A level that was withdrawn once stays out until the next start.
void LevelCollectionService::CheckLevelRemover() {
  // Erasing moves later levels down: when the third goes, number 3 gives the former fourth. The
  // shipped list is left whole as the last resort.
  for (Levels* list : {&_fixLevels, &_loopLevelsCube, &_loopLevelsModel}) {
    std::erase_if(
        *list, [this](const LevelConfig& level) { return _levelRemover->IsRemoveLevel(level.id); });
  }
}

LevelConfig LevelCollectionService::GetLevel(int level) const {
  // Zero and negative numbers count as level 1, which also keeps number - 1 from wrapping.
  level = std::max(level, 1);
  const auto number = static_cast<size_t>(level);
  if (number <= _fixLevels.size()) {
    const bool isTested = ScriptableFirst10Level && ScriptableFirst10Level->Value() &&
                          number <= std::min(kTestedLevels, _fixLevels_Test.size());
    return (isTested ? _fixLevels_Test : _fixLevels)[number - 1];
  }

  // The pick below draws nothing; the seed ties later draws from the shared generator to the
  // level.
  SharedRng().Seed(level);
  const Levels& loop = LoopFor(level);
  return loop[number % loop.size()];
}

// Withdrawals can empty a list. The others then stand in, and at last the list as it was shipped.
const LevelCollectionService::Levels& LevelCollectionService::LoopFor(int level) const {
  const bool wantsCube = std::ranges::count(kCubeLastDigits, level % 10) > 0;
  for (const Levels* list :
       {wantsCube ? &_loopLevelsCube : &_loopLevelsModel,
        wantsCube ? &_loopLevelsModel : &_loopLevelsCube, &_fixLevels, &_shippedLevels}) {
    if (!list->empty()) return *list;
  }
  throw std::runtime_error("The level database holds no level");
}

}  // namespace boltara
