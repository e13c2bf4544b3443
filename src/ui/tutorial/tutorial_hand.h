#pragma once

#include "contracts/tutorial.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

// A pointing hand at one corner of the spotlight.
class TutorialHand final : public Component {
 public:
  void SetDirection(ETutorialDirection direction);

  Ref<Node> groupTopRight, groupTopLeft, groupBotRight, groupBotLeft;
};

}  // namespace boltara
