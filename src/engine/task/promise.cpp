/*
 * Steers a coroutine's frame through its waits and to its end. Suspend and Resume bracket a wait,
 * and Resume throws TaskEnded once the bound object has gone, which unwinds the frame. When the
 * body is over, Finish hands control to the awaiter, destroys a released frame or ends the root.
 */
#include "engine/task/promise.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/task/scheduler.h"

namespace boltara::detail {

Promise::~Promise() {
  LogFailure([this] { RethrowError(); });
}

void Promise::Bind(const Object& object) {
  _object = object.GetLifetime();
  _keptMemory = object.weak_from_this().lock();
}

void Promise::Bind(const std::shared_ptr<const Lifetime>& lifetime) {
  if (!lifetime) return;
  if (lifetime->object) {
    Bind(*lifetime->object);
  } else {
    _object = lifetime;
  }
}

std::coroutine_handle<> Promise::Finish::await_suspend(std::coroutine_handle<> frame) noexcept {
  promise.done = true;
  if (promise.awaiter) return promise.awaiter->handle;
  if (promise._released) {
    frame.destroy();
  } else if (promise.root) {
    promise.root->End();
  }
  return std::noop_coroutine();
}

void Promise::unhandled_exception() {
  try {
    throw;
  } catch (const TaskEnded&) {
    // Not a failure.
  } catch (...) {
    _error = std::current_exception();
  }
}

bool Promise::Suspend() {
  if (_released) {
    handle.destroy();
    return false;
  }
  _waiting = true;
  return true;
}

void Promise::Resume() {
  _waiting = false;
  if (HasLostItsObject()) throw TaskEnded();
}

bool Promise::HasLostItsObject() const {
  if (!_object || _object->object) return false;
  // With nothing kept, null equals null below and the answer is still yes: a detached task goes on
  // past its object just when shared ownership holds the storage.
  for (const Promise* task = this; task; task = task->awaiter) {
    if (task->outlivesObject && task->_keptMemory == _keptMemory) return !_keptMemory;
  }
  return true;
}

void Promise::RethrowError() {
  if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

void Promise::Release() {
  awaiter = nullptr;
  root = nullptr;
  _released = true;
  // An executing frame cannot be destroyed under itself, so Suspend or Finish does it later.
  if (_waiting || done) handle.destroy();
}

}  // namespace boltara::detail
