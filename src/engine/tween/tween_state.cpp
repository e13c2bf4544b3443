#include "engine/tween/tween_state.h"

#include <limits>

#include "engine/core/callback.h"

namespace boltara::detail {
namespace {

// Frame times add up to a hair under a round duration; that must not cost another frame.
constexpr float kRounding = 1e-5f;

}  // namespace

float TweenState::Length() const {
  return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * loops;
}

void TweenState::Seek(float time) {
  const bool ends = time >= Length() - kRounding;
  if (!IsActive() || (ends && atEnd) || (!_begun && !ends && time < delay)) return;
  atEnd = ends;
  if (!std::exchange(_begun, true) && set) {
    if (!from) from = get();
    if (relative) to += *from;
  }

  const float played = std::max(time - delay, 0.0f);
  const int pass = ends ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
  if (pass > _pass && !set) {
    // A sequence finishes its pass first, so that no callback is skipped.
    ShowItems(loop == Loop::Yoyo && _pass % 2 == 1 ? 0 : duration);
    if (loop == Loop::Restart) Rewind();
  }
  _pass = pass;
  const float inPass = ends ? duration : played - duration * pass;
  Show(loop == Loop::Yoyo && pass % 2 == 1 ? duration - inPass : inPass);

  if (IsActive()) Call(onUpdate);
  if (!ends || !IsActive()) return;
  killed = !inSequence;
  Call(onComplete);
}

void TweenState::Show(float time) {
  if (!set) return ShowItems(time);
  const float t = duration > 0 ? time / duration : 1;
  const float eased = curve ? curve->Evaluate(t) : Evaluate(ease, t);
  set(eased == 1 ? to : Lerp(*from, to, eased));
}

void TweenState::ShowItems(float time) {
  const bool backwards = time < std::exchange(_shownTime, time);
  // By index and by value: a callback may add items.
  for (size_t i = 0; i < items.size() && IsActive(); ++i) {
    const Item item = items[backwards ? items.size() - 1 - i : i];
    item.tween->Seek(time - item.start);
  }
}

void TweenState::Rewind() {
  _shownTime = 0;
  _pass = 0;
  atEnd = false;
  for (size_t i = items.size(); i-- > 0;) {
    TweenState& tween = *items[i].tween;
    if (tween._begun && tween.set && tween.IsActive()) tween.set(*tween.from);
    tween.Rewind();
    if (tween._begun && tween.relative && tween.set) tween.to -= *tween.from;
    tween._begun = false;
  }
}

}  // namespace boltara::detail
