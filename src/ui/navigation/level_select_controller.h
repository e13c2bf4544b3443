#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

class BaseNavigationScrollSnapBehaviour;
class ClipPlayer;
class Text;

// Names the level that a pager with a level on each page is heading to.
class LevelSelectController final : public Component {
 public:
  void FocusLevel(int index);
  void UnfocusLevel();

  Ref<BaseNavigationScrollSnapBehaviour> scrollSnapBehaviour;
  Ref<Text> lvlName;
  // Optional. Its clip of this name plays on focus, and is undone when the pager moves.
  Ref<ClipPlayer> animator;
  std::string animatorBoolParameter = "Focused";

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Subscription _onScrollToPage, _onScrollStarted;
};

}  // namespace boltara
