#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "ui/transitions/transition_animation.h"

namespace boltara {

// One step of a FeedbackPlayer; see feedback_steps.h.
class Feedback : public Component {
 public:
  virtual void Initialize() {}
  // The next step follows when the task is over.
  virtual Task<> Play() = 0;
};

// A sequence of small effects that is played as a whole.
class FeedbackPlayer final : public Component {
 public:
  template <class Step, class... Args>
  Step& AddStep(Args&&... args) {
    Step& step = GetNode().Add<Step>(std::forward<Args>(args)...);
    _steps.emplace_back(step);
    return step;
  }

  void PlayFeedbacks() { Run(PlayAsync()); }
  Task<> PlayAsync();

 protected:
  void OnCreate() override { InitializeSteps(); }

 private:
  void InitializeSteps();

  std::vector<Ref<Feedback>> _steps;
  std::size_t _initializedSteps = 0;
};

// Plays the FeedbackPlayer of its node as a transition.
class FeedbackSequenceTransition final : public Component, public ITransitionAnimation {
 public:
  void SetUp(Node&) override {}
  void Prepare() override {}
  Task<> PlayAsync() override;
};

}  // namespace boltara
