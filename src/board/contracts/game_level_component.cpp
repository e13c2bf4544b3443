/*
 * Hands a component its level and looks up the shared services once, at set-up; a service
 * registered later goes unnoticed until InitComponent runs again.
 */
#include "board/contracts/game_level_component.h"

#include "board/contracts/box_services.h"
#include "board/level/level.h"
#include "contracts/board_tools.h"

namespace boltara {

void GameLevelComponent::InitComponent(Level& level) {
  _level = level;
  boxCreator = IBoxCreatorService::TryGet();
  holesTemp = IHolesTempService::TryGet();
  fastModeService = IFastModeService::TryGet();
}

}  // namespace boltara
