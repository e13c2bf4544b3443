#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/transitions/transition_animation.h"

namespace boltara {

// Pops nodes in one after another. It is over while the last one is still growing.
class ScaleQueueAnimation final : public Component, public ITransitionAnimation {
 public:
  void SetUp(Node&) override {}
  void Prepare() override;
  Task<> PlayAsync() override;

  std::vector<Ref<Node>> components;
};

}  // namespace boltara
