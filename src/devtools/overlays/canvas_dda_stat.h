#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class Node;

// The developer's overlay of how the difficulty and the choice of box colours see the level.
class CanvasDDAStat final : public Component {
 public:
  static constexpr const char* kResource = "CanvasDDAStat";

  // Makes the overlay the first time, and afterwards shows or hides it.
  static void ToggleStat();
  // Empty until the first toggle, and again once it has been destroyed.
  static Ref<CanvasDDAStat>& Instance();

  static void Build(Node& canvas);
};

}  // namespace boltara
