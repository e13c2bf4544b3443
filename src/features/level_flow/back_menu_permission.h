#pragma once

#include "contracts/scene_flow.h"
#include "engine/scene/component.h"

namespace boltara {

// New players go from level to level; the home screen comes between them only later.
class BackMenuPermission final : public Component,
                                 public IBackToMenuPermission,
                                 public IPopupPause {
 public:
  static constexpr int LevelBackToMenu = 11;
  static constexpr const char* kPauseKey = "PopupPause_CanBackToMenu";

  bool CanBackToMenu() const override;
  void ShowPopup() override;
};

}  // namespace boltara
