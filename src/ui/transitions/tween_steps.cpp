/*
 * Carries out transitions made of a move, a scale and a fade, and checks their values. Set-up
 * hands the steps their target, preparing puts it at the start, and playing runs the steps in use
 * side by side. Set-up has to come first, since preparing reaches through the target, and
 * preparing has to come before playing, since the move works out its end there.
 */
#include "ui/transitions/tween_steps.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

template <class T>
void Use(TweenTarget<T>& step, T from, T to, float seconds, Ease ease) {
  step.isUse = true;
  step.beforeValue = from;
  step.afterValue = to;
  step.duration = seconds;
  step.ease = ease;
}

// Takes the steps by value, so the coroutine owns them until all three tasks are over, whatever
// happens to the caller's steps meanwhile.
Task<> PlayTogether(TransitionSteps steps) {
  co_await WhenAll(steps.tweenPosition.PlayAsync(), steps.tweenScale.PlayAsync(),
                   steps.tweenFade.PlayAsync());
}

}  // namespace

// A rectangle 1080 wide gives x = -1080 for Left and 1080 for Right; z stays as it is.
Vec3 AlgimentExtension::ToPosition(EAlignment alignment, const RectTransform& rectangle) {
  const Vec2 size = rectangle.Size();
  const float z = rectangle.GetNode().LocalPosition().z;
  switch (alignment) {
    case EAlignment::Left:
      return {-size.x, 0, z};
    case EAlignment::Right:
      return {size.x, 0, z};
    case EAlignment::Top:
      return {0, size.y, z};
    case EAlignment::Bottom:
      return {0, -size.y, z};
    case EAlignment::Center:
      return {0, 0, z};
    // None ends up here too, so a move in use needs both of its alignments set.
    default:
      throw std::out_of_range("alignment");
  }
}

void TweenAlpha::Prepare() {
  if (isUse) Target->GetOrAdd<CanvasGroup>().alpha = beforeValue;
}

Tween TweenAlpha::Play() {
  return tween::Fade(Target->GetOrAdd<CanvasGroup>(), afterValue, duration);
}

void TweenScale::Prepare() {
  if (isUse) Target->SetLocalScale(beforeValue);
}

Tween TweenScale::Play() { return tween::Scale(*Target, afterValue, duration); }

void CheckLimits(const TweenScale& step) {
  // The cast picks the template for delay and duration; without it this function would call itself
  // without end.
  CheckLimits(static_cast<const TweenTarget<Vec3>&>(step));
  if (!step.isUse) return;
  const auto smallest = [](Vec3 scale) { return std::min({scale.x, scale.y, scale.z}); };
  const auto largest = [](Vec3 scale) { return std::max({scale.x, scale.y, scale.z}); };
  for (const auto& [member, scale] :
       {std::pair{"beforeValue", step.beforeValue}, std::pair{"afterValue", step.afterValue}}) {
    // The smallest axis catches a mirrored scale such as (1, -1, 1), the largest one such as (1,
    // 3, 1).
    limits::AtLeast(member, smallest(scale), 0.0f);
    limits::Within(member, largest(scale), 0.0f, kLargestTransitionScale);
  }
}

void CheckRestingPlace(const TransitionSteps& enter) {
  if (enter.tweenScale.isUse) {
    const Vec3 rest = enter.tweenScale.afterValue;
    // One small axis is enough to fall below the limit, as in (1, 0.4, 1).
    limits::AtLeast("tweenScale.afterValue", std::min({rest.x, rest.y, rest.z}),
                    kLeastRestingScale);
  }
  if (enter.tweenFade.isUse) {
    limits::AtLeast("tweenFade.afterValue", enter.tweenFade.afterValue, kLeastRestingAlpha);
  }
}

void TweenPosition::Prepare() {
  if (!isUse) return;
  // Kept for Play, so a target that changes its size during the transition still goes to the place
  // worked out here.
  _afterPosition = AlgimentExtension::ToPosition(afterAlignment, Target->UiRect());
  Target->SetLocalPosition(AlgimentExtension::ToPosition(beforeAlignment, Target->UiRect()));
}

Tween TweenPosition::Play() { return tween::LocalMove(*Target, _afterPosition, duration); }

TransitionSteps& TransitionSteps::Move(EAlignment from, EAlignment to, float seconds, Ease ease) {
  // The values stay zero, since Prepare sets both ends by the alignments.
  Use(tweenPosition, {}, {}, seconds, ease);
  tweenPosition.beforeAlignment = from;
  tweenPosition.afterAlignment = to;
  return *this;
}

TransitionSteps& TransitionSteps::Scale(float from, float to, float seconds, Ease ease) {
  Use(tweenScale, Vec3(from), Vec3(to), seconds, ease);
  return *this;
}

TransitionSteps& TransitionSteps::Fade(float from, float to, float seconds, Ease ease) {
  Use(tweenFade, from, to, seconds, ease);
  return *this;
}

void TransitionSteps::SetUp(Node& target) {
  tweenPosition.SetUp(target);
  tweenScale.SetUp(target);
  tweenFade.SetUp(target);
}

void TransitionSteps::Prepare() {
  tweenPosition.Prepare();
  tweenScale.Prepare();
  tweenFade.Prepare();
}

Task<> TransitionSteps::PlayAsync() const { return PlayTogether(*this); }

}  // namespace boltara
