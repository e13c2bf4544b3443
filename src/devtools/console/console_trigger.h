#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class Node;

// The console's own button, at the edge of every screen once the console is available, and while
// its panel is closed.
class ConsoleTrigger final : public Component {
 public:
  static constexpr const char* kButton = "btnOptionsConsole";

  Ref<Node> button;

  static void Build(Node& root);

 protected:
  void OnUpdate() override;
};

}  // namespace boltara
