/*
 * Hands a coroutine's frame from owner to owner and links an awaiting task to the awaited one.
 */
#include "engine/task/task.h"

namespace boltara {

TaskBase& TaskBase::operator=(TaskBase&& other) noexcept {
  // Releases the old frame last, when this task already holds the new one.
  const TaskBase ended(std::move(*this));
  _promise = std::exchange(other._promise, nullptr);
  return *this;
}

TaskBase::~TaskBase() {
  if (_promise) _promise->Release();
}

void TaskBase::Awaiter::Suspend(detail::Promise& promise) {
  waiter = &promise;
  if (promise.Suspend()) task->awaiter = waiter;
}

void TaskBase::Awaiter::Resume() {
  if (waiter) waiter->Resume();
  if (task) task->RethrowError();
}

}  // namespace boltara
