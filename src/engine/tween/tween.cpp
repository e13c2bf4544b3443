/*
 * Advances tweens once per frame and implements the handles that control them. A new state joins
 * one global list; the Tweens phase adds the frame time to its elapsed time and seeks there, while
 * setters change that same state through any copy of the handle. A tween inserted into a sequence
 * leaves the list and is moved by the sequence's seek instead. Set its delay and loops before
 * inserting it, since its length is measured then.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace boltara {

using detail::TweenState;

namespace {

class Tweener : public Object {
 public:
  Tweener() { Engine::On(Phase::Tweens).Subscribe(*this, &Tweener::Advance); }

  // Gathers handles first, so that callbacks run by Complete can change the list without
  // disturbing the caller's loop.
  std::vector<Tween> Of(const Object& target) const {
    std::vector<Tween> found;
    for (const auto& tween : tweens) {
      if (IsPlaying(*tween) && tween->target->object == &target) found.emplace_back(tween);
    }
    return found;
  }

  static bool IsPlaying(const TweenState& tween) { return tween.IsActive() && !tween.inSequence; }

  std::vector<std::shared_ptr<TweenState>> tweens;

 private:
  void Advance() {
    // The count is fixed and entries are reached by index, since a callback may add tweens and
    // reallocate the vector. New ones wait for the next frame, and nothing is erased until the
    // loop ends.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
      TweenState& tween = *tweens[i];
      if (!IsPlaying(tween) || tween.paused) continue;
      tween.elapsed += Time::Delta();
      try {
        tween.Seek(static_cast<float>(tween.elapsed));
      } catch (const std::exception& error) {
        // An exception ends only the tween that threw it; the others still advance.
        tween.killed = true;
        Log::Error("Tween: {}", error.what());
        DamagedFiles::Note(error);
      }
    }
    std::erase_if(tweens, [](const auto& tween) { return !IsPlaying(*tween); });
  }
};

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(const Object& target, float seconds) {
  auto tween = std::make_shared<TweenState>();
  tween->target = target.GetLifetime();
  tween->duration = std::max(seconds, 0.0f);
  Global<Tweener>().tweens.push_back(tween);
  return tween;
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (_state) _state->curve = curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (_state) {
    // Zero would give a last pass of -1, so it counts as one pass. A negative count is endless.
    _state->loops = count == 0 ? 1 : count;
    _state->loop = loop;
  }
  return *this;
}

Tween Tween::SetRelative() const {
  if (_state) _state->relative = true;
  return *this;
}

Tween Tween::From(detail::TweenValue start) const {
  if (IsActive() && _state->set) {
    _state->from = start.numbers;
    _state->set(start.numbers);
  }
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (_state) _state->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (_state) _state->onComplete = std::move(action);
  return *this;
}

void Tween::Pause() const {
  if (_state) _state->paused = true;
}

void Tween::Play() const {
  if (_state) _state->paused = false;
}

void Tween::Kill() const {
  if (_state) _state->killed = true;
}

void Tween::Complete() const {
  // A copy, since a callback may drop this handle.
  const Tween self = *this;
  // An endless tween has no end to seek to, so it is killed where it stands and its OnComplete
  // does not run.
  if (self.IsActive() && self._state->loops > 0) self._state->Seek(self._state->Length());
  self.Kill();
}

// A finished tween inside a sequence is not killed, so that the sequence can loop over it again;
// atEnd marks it as over.
bool Tween::IsActive() const { return _state && _state->IsActive() && !_state->atEnd; }

Wait Tween::operator co_await() const {
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object& target) : Tween(TweenState::Start(target, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // After appending tweens of 2 and 1 seconds, the last start is 2 and the duration 3, so a joined
  // tween starts at 2.
  _state->lastAppendedAt = _state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(_state->lastAppendedAt, tween); }

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (!tween._state) return *this;
  if (tween._state->loops < 0)
    throw std::invalid_argument("A sequence cannot hold an endless tween");
  tween._state->inSequence = true;
  auto& items = _state->items;
  // Tweens with equal starts stay in the order of insertion.
  items.insert(std::ranges::upper_bound(items, time, {}, &TweenState::Item::start),
               {time, tween._state});
  _state->duration = std::max(_state->duration, time + tween._state->Length());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  _state->lastAppendedAt = _state->duration;
  _state->duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  _state->lastAppendedAt = _state->duration;
  return InsertCallback(_state->duration, std::move(action));
}

Sequence Sequence::InsertCallback(float time, Action action) const {
  if (!_state->IsActive()) return *this;
  // A callback is an empty sequence of length zero, which completes when the time line reaches it.
  // The check above guards the dereference of the target's object.
  return Insert(time, Sequence(*_state->target->object).OnComplete(std::move(action)));
}

namespace tween {

Tween detail::To(const Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set,
                 Vec4 end, float seconds) {
  auto state = TweenState::Start(target, seconds);
  state->get = std::move(get);
  state->set = std::move(set);
  state->to = end;
  return Tween(std::move(state));
}

Tween Value(const Object& target, float from, float to, float seconds,
            std::function<void(float)> apply) {
  return To(target, [from] { return from; }, std::move(apply), to, seconds);
}

void Kill(const Object& target) {
  for (const Tween& tween : Global<Tweener>().Of(target)) tween.Kill();
}

void Complete(const Object& target) {
  for (const Tween& tween : Global<Tweener>().Of(target)) tween.Complete();
}

bool IsTweening(const Object& target) {
  return std::ranges::any_of(Global<Tweener>().Of(target), &Tween::IsActive);
}

int Count() {
  // A sequence counts as one, whatever it holds; paused and delayed tweens count too.
  return static_cast<int>(std::ranges::count_if(
      Global<Tweener>().tweens, [](const auto& tween) { return Tweener::IsPlaying(*tween); }));
}

}  // namespace tween
}  // namespace boltara
