#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class Node;

// The console's own button, once the console is available. It keeps out of the way of the game: it
// hides while any popup is open, the console's own panel among them, and stands where neither the
// level's controls nor the home screen's buttons are.
class ConsoleTrigger final : public Component {
 public:
  static constexpr const char* kButton = "btnOptionsConsole";

  // The same button in each of its two places.
  Ref<Node> inLevel, atHome;

  static void Build(Node& root);

 protected:
  void OnUpdate() override;
};

}  // namespace boltara
