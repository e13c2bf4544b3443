#pragma once

#include "engine/scene/node.h"
#include "ostra/debugger/categories.h"

namespace boltara::ostra {

// A row for each validator, then a panel for each category.
class CanvasSdkDebugger final : public Component {
 public:
  static void ShowVisualizer();

  Ref<Node> validationGrid;
  Ref<Node> categoryGrid;

 protected:
  void OnCreate() override;
};

// A category's panel. Its values are those of the moment at which it was last enabled.
class DebuggerElement final : public Component {
 public:
  void SetCategory(std::shared_ptr<IDebuggerCategory> category);

 protected:
  void OnEnable() override;

 private:
  void Draw();

  std::shared_ptr<IDebuggerCategory> _category;
};

}  // namespace boltara::ostra
