/*
 * Suspends a task until a condition holds. Suspend registers the wait with the global scheduler,
 * which tests the condition through Poll, and await_resume then runs inside the resumed task. The
 * factories differ in the condition they build.
 */
#include "engine/task/wait.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/task/promise.h"
#include "engine/task/scheduler.h"

namespace boltara {
namespace {

// Thirty frames of 1/60 s add up to a hair under half a second; that must not cost a 31st.
constexpr double kRounding = 1e-5;

Wait DelayOn(double (*clock)(), double seconds) {
  // Without the frame test, Delay(0) would already be over in await_ready, as its due time lies
  // just before now.
  return Wait([clock, frame = Time::Frame(), due = clock() + seconds - kRounding] {
    return Time::Frame() > frame && clock() >= due;
  });
}

}  // namespace

Wait::Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

Wait::Wait(const Wait& other) : _isOver(other._isOver) {}

Wait::~Wait() {
  if (_scheduler) _scheduler->Remove(*this);
}

void Wait::Suspend(detail::Promise& promise) {
  _promise = &promise;
  if (promise.Suspend()) Global<detail::Scheduler>().Add(*this);
}

bool Wait::Poll() {
  // Counts as over, so that the task is resumed and Resume can unwind it.
  if (_promise->HasLostItsObject()) return true;
  try {
    return _isOver();
  } catch (...) {
    // Kept for await_resume to throw inside the waiting task, not in the scheduler's loop.
    _error = std::current_exception();
    return true;
  }
}

void Wait::await_resume() {
  if (_promise) _promise->Resume();
  if (_error) std::rethrow_exception(_error);
}

Wait NextFrame() { return Delay(0); }

Wait Frames(int count) {
  return Wait([due = Time::Frame() + count] { return Time::Frame() >= due; });
}
Wait Delay(double seconds) { return DelayOn(&Time::Now, seconds); }
Wait DelayRealTime(double seconds) { return DelayOn(&Time::Real, seconds); }
Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

Wait WaitWhile(std::function<bool()> condition) {
  return Wait([condition = std::move(condition)] { return !condition(); });
}

}  // namespace boltara
