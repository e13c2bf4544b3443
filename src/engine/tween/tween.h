#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/task/wait.h"
#include "engine/tween/ease.h"

namespace boltara {

struct Curve;
namespace detail {
struct TweenState;

// Any value that a tween can move, as four numbers.
struct TweenValue {
  TweenValue(float v) : numbers(v) {}
  TweenValue(Vec2 v) : numbers(v, 0, 0) {}
  TweenValue(Vec3 v) : numbers(v, 0) {}
  TweenValue(Vec4 v) : numbers(v) {}
  TweenValue(Rgba v) : numbers(v.r, v.g, v.b, v.a) {}

  operator float() const { return numbers.x; }
  operator Vec2() const { return numbers; }
  operator Vec3() const { return numbers; }
  operator Rgba() const { return {numbers.x, numbers.y, numbers.z, numbers.w}; }

  Vec4 numbers;
};

}  // namespace detail

enum class Loop { Restart, Yoyo };

// A handle to an animation, which plays by itself from the moment it is made and dies with its
// target. It reads its start value when it first moves. The ease is OutQuad unless set. Awaiting
// it resumes when it has completed or been killed; an empty handle is already over.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  // The end value counts from the start value.
  Tween SetRelative() const;
  // Sets the start value, at once. One number stands for all axes.
  Tween From(detail::TweenValue start) const;
  Tween OnUpdate(Action action) const;
  // Not called for a tween that is killed.
  Tween OnComplete(Action action) const;

  void Pause() const;
  void Play() const;
  void Kill() const;
  // Jumps to the end.
  void Complete() const;
  bool IsActive() const;

  Wait operator co_await() const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> _state;
};

// Tweens on one time line. It takes them over: from then on they are killed and awaited through it.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& target);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float time, Action action) const;
};

namespace tween {
namespace detail {
Tween To(const Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
         float seconds);
}

// Any float, Vec2, Vec3 or Rgba of the target.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T end, float seconds) {
  using Value = boltara::detail::TweenValue;
  return detail::To(
      target, [get] { return Value(T(get())).numbers; },
      [set](Vec4 value) { set(Value(value).operator T()); }, Value(end).numbers, seconds);
}

// A number that is handed to a function at every step.
Tween Value(const Object& target, float from, float to, float seconds,
            std::function<void(float)> apply);

// Every tween of that target.
void Kill(const Object& target);
void Complete(const Object& target);
// Some tween of that target is still on its way: one that completed or was killed is not.
bool IsTweening(const Object& target);

// How many are alive in the whole game.
int Count();

}  // namespace tween
}  // namespace boltara
