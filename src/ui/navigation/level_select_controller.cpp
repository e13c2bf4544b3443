/*
 * Follows a pager's signals from start until disabled: choosing a page writes its level number and
 * plays the focus clip, and the start of a scroll puts the pose back.
 */
#include "ui/navigation/level_select_controller.h"

#include "engine/clip/clip_player.h"
#include "engine/text/text.h"
#include "ui/navigation/navigation_scroll_snap.h"

namespace boltara {

void LevelSelectController::OnStart() {
  _onScrollToPage =
      scrollSnapBehaviour->onScrollToPage.Subscribe(*this, &LevelSelectController::FocusLevel);
  _onScrollStarted =
      scrollSnapBehaviour->onScrollStarted.Subscribe(*this, &LevelSelectController::UnfocusLevel);
}

void LevelSelectController::OnDisable() {
  _onScrollToPage.Cancel();
  _onScrollStarted.Cancel();
}

void LevelSelectController::FocusLevel(int index) {
  // Pages count from 0 and levels from 1.
  lvlName->SetText("Level " + std::to_string(index + 1));
  if (animator) animator->Play(animatorBoolParameter);
}

void LevelSelectController::UnfocusLevel() {
  if (animator) animator->ResetPose();
}

}  // namespace boltara
