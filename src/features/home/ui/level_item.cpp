/*
 * Fills one cell of the level grid and answers clicks on it. SetData sets the lock that
 * OnPointerClick later reads, so it has to run before the cell is clicked.
 */
#include "features/home/ui/level_item.h"

#include "contracts/level_collection.h"
#include "contracts/notifications.h"
#include "engine/canvas/image.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {

void LevelItem::SetData(int myOrder, int currentMaxLevel, int currentLevel) {
  _myLevel = myOrder + 1;
  // The highest level reached is itself open: with currentMaxLevel 5, order 4 is level 5 and
  // unlocked, while order 5 is level 6 and locked.
  const bool isLocked = currentMaxLevel < _myLevel;
  imgLevelIcon->SetSprite(ILevelCollection::Service().GetLevel(_myLevel).levelIcon);
  containerActive->SetActive(currentLevel == _myLevel);
  containerLock->SetActive(isLocked);
  txtLevelIndex->SetText(std::to_string(_myLevel));
  txtLevelIndex->color = isLocked ? lockedColor : unlockedColor;
}

void LevelItem::OnPointerClick(const PointerEvent&) {
  // The lock's own active flag decides, so whatever hides containerLock also makes the level
  // selectable.
  if (containerLock->IsActiveSelf()) {
    INotificationService::Service().ShowNotification("Complete previous level first!");
  } else {
    Call(_onClick, _myLevel);
  }
}

}  // namespace boltara
