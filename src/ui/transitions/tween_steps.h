#pragma once

#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/json/json_limits.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace boltara {

enum class EAlignment { None, Left, Right, Top, Bottom, Center };
BOOST_DESCRIBE_ENUM(EAlignment, None, Left, Right, Top, Bottom, Center)

namespace AlgimentExtension {
// The local position at which the rectangle lies one whole size away from its parent's origin.
Vec3 ToPosition(EAlignment alignment, const RectTransform& rectangle);
}  // namespace AlgimentExtension

// One property's part in a transition.
class TweenBase {
 public:
  virtual ~TweenBase() = default;

  virtual void SetUp(Node& target) { Target = target; }
  virtual void Prepare() = 0;
  // The step must outlive the task.
  virtual Task<> PlayAsync() = 0;

  Ref<Node> Target;
};

template <class T>
class TweenTarget : public TweenBase {
 public:
  bool IsUse() const { return isUse; }

  Task<> PlayAsync() override {
    if (!isUse) co_return;
    co_await Delay(delay);
    if (Target) co_await Play().SetEase(ease);
  }

  bool isUse = false;
  T beforeValue{};
  T afterValue{};
  Ease ease = Ease::Linear;
  float delay = 0;
  float duration = 0;

 protected:
  virtual Tween Play() = 0;

  BOOST_DESCRIBE_CLASS(TweenTarget, (), (isUse, beforeValue, afterValue, ease, delay, duration), (),
                       ())
};

// A view that takes longer to come or go leaves the player waiting on a screen that does not
// answer; one scaled further is larger than the screen.
constexpr float kLongestTransitionStep = 5;
constexpr float kLargestTransitionScale = 2;

template <class T>
void CheckLimits(const TweenTarget<T>& step) {
  if (!step.isUse) return;
  limits::Within("delay", step.delay, 0.0f, kLongestTransitionStep);
  limits::Within("duration", step.duration, 0.0f, kLongestTransitionStep);
}

// Of the target's CanvasGroup, which is added where there is none.
class TweenAlpha : public TweenTarget<float> {
 public:
  void Prepare() override;

 protected:
  Tween Play() override;
};
BOOST_DESCRIBE_STRUCT(TweenAlpha, (TweenTarget<float>), ())

class TweenScale : public TweenTarget<Vec3> {
 public:
  void Prepare() override;

 protected:
  Tween Play() override;
};
BOOST_DESCRIBE_STRUCT(TweenScale, (TweenTarget<Vec3>), ())

// A mirrored view is one that no touch finds.
void CheckLimits(const TweenScale& step);

// Goes by its alignments, not by its values.
class TweenPosition : public TweenTarget<Vec3> {
 public:
  void Prepare() override;

  EAlignment beforeAlignment = EAlignment::None;
  EAlignment afterAlignment = EAlignment::None;

 protected:
  Tween Play() override;

 private:
  Vec3 _afterPosition;
};
BOOST_DESCRIBE_STRUCT(TweenPosition, (TweenTarget<Vec3>), (beforeAlignment, afterAlignment))

// A move, a scale and a fade side by side, of which none is in use at first:
// TransitionSteps().Fade(0, 1, 0.2f).Scale(0.7f, 1, 0.3f, Ease::OutBack).
struct TransitionSteps {
  TransitionSteps& Move(EAlignment from, EAlignment to, float seconds, Ease ease = Ease::OutCubic);
  TransitionSteps& Scale(float from, float to, float seconds, Ease ease = Ease::OutQuad);
  TransitionSteps& Fade(float from, float to, float seconds, Ease ease = Ease::Linear);

  void SetUp(Node& target);
  void Prepare();
  // Plays a copy, so the steps may be set up for another target at once.
  Task<> PlayAsync() const;

  TweenPosition tweenPosition;
  TweenScale tweenScale;
  TweenAlpha tweenFade;
};
BOOST_DESCRIBE_STRUCT(TransitionSteps, (), (tweenPosition, tweenScale, tweenFade))

// Where a view comes to rest after it enters: below half its size or its opacity, its smallest
// buttons are smaller than a thumb, or it can hardly be seen.
constexpr float kLeastRestingScale = 0.5f;
constexpr float kLeastRestingAlpha = 0.5f;
void CheckRestingPlace(const TransitionSteps& enter);

}  // namespace boltara
