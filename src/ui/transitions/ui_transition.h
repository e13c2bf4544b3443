#pragma once

#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/transitions/transition_animation.h"
#include "ui/transitions/tween_steps.h"

namespace boltara {

// A transition that remembers its target. The holder is what it is: an asset that many views share,
// or a component of one view.
template <class Holder>
class UITransition : public Holder, public ITransitionAnimation {
 public:
  void SetUp(Node& target) final {
    Target = target;
    SetUp();
  }

  Ref<Node> Target;

 protected:
  virtual void SetUp() = 0;
};

template <class Holder>
class SimpleUITransition final : public UITransition<Holder> {
 public:
  SimpleUITransition() = default;
  explicit SimpleUITransition(TransitionSteps steps) : steps(std::move(steps)) {}

  using UITransition<Holder>::SetUp;
  void Prepare() override { steps.Prepare(); }
  Task<> PlayAsync() override { return steps.PlayAsync(); }

  TransitionSteps steps;

 protected:
  void SetUp() override { steps.SetUp(*this->Target); }
};

using UITransitionAnimationSO = UITransition<Object>;
using UITransitionComponent = UITransition<Component>;
using SimpleUITransitionAnimationSO = SimpleUITransition<Object>;
using SimpleUITransitionComponent = SimpleUITransition<Component>;

enum class EAnimationAssetType { Component, Asset };

// A choice between a transition of each kind.
struct TransitionAnimation {
  ITransitionAnimation* GetAnimation() const {
    if (type == EAnimationAssetType::Asset) return asset.Get();
    return type == EAnimationAssetType::Component ? component.Get() : nullptr;
  }

  EAnimationAssetType type = EAnimationAssetType::Component;
  Ref<UITransitionComponent> component;
  Ref<UITransitionAnimationSO> asset;
};

}  // namespace boltara
