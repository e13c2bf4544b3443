#pragma once

#include "engine/scene/component.h"
#include "ui/transitions/transition_animation.h"
#include "ui/transitions/tween_steps.h"

namespace boltara {

// A one-step transition of its own node, whichever view plays it.
template <class Step>
class TweenComponentBase final : public Component, public ITransitionAnimation {
 public:
  void SetUp(Node&) override { tween.SetUp(GetNode()); }
  void Prepare() override { tween.Prepare(); }
  Task<> PlayAsync() override { co_await tween.PlayAsync(); }

  Step tween;
};

using TweenAlphaComponent = TweenComponentBase<TweenAlpha>;
using TweenScaleComponent = TweenComponentBase<TweenScale>;

// Marks a node that transitions move.
class TweenComponentTarget final : public Component {};

}  // namespace boltara
