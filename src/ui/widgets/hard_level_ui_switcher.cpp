/*
 * Shows one of two groups and hides the other, once, at start. The base class asks the level
 * collection about the current level, and the subclass replaces only that question with
 * GlobalData's answer.
 */
#include "ui/widgets/hard_level_ui_switcher.h"

#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "contracts/level_data.h"
#include "engine/scene/node.h"

namespace boltara {

bool HardLevelUISwitcher::IsHard() const {
  const int level = ILevelPersistentDataService::Service().GetCurrentLevel();
  return ILevelCollection::Service().GetLevel(level).isHard;
}

void HardLevelUISwitcher::OnStart() {
  const bool isHard = IsHard();
  if (groupNormalLevel) groupNormalLevel->SetActive(!isHard);
  if (groupHardLevel) groupHardLevel->SetActive(isHard);
}

bool HardLevelUISwitcherInGame::IsHard() const { return GlobalData::IsHardLevel(); }

}  // namespace boltara
