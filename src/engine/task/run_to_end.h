#pragma once

#include <utility>

#include "engine/core/scope_exit.h"
#include "engine/task/task_owner.h"

namespace boltara {

// The same task, except that it is not left half done when whoever awaits it is ended or drops it:
// the owner then runs the rest. The task must be a member coroutine of that owner, which is what
// keeps the reference good.
template <class T>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<T> RunToEnd(TaskOwner& owner, Task<T> task) {
  const ScopeExit handOver([&] { owner.Run(std::move(task)); });
  co_return co_await task;
}

}  // namespace boltara
