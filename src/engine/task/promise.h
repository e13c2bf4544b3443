#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace boltara::detail {

struct RunningTask;

// Unwinds a task whose object has gone. No std::exception, so that handlers of errors let it pass.
struct TaskEnded {};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// The bookkeeping in every task's frame.
class Promise {
 public:
  Promise() = default;
  // A coroutine that is a member of an Object, or takes one or a Ref to one first, is bound to it.
  // A Ref that is already empty binds to what it pointed at, so the task ends at its first wait.
  template <class First, class... Rest>
  explicit Promise(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Object*>) {
      Bind(first);
    } else if constexpr (kIsRef<std::remove_cv_t<First>>) {
      Bind(first.TargetLifetime());
    }
  }
  ~Promise();

  struct Finish {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() noexcept {}
    Promise& promise;
  };
  std::suspend_never initial_suspend() noexcept { return {}; }
  Finish final_suspend() noexcept { return {*this}; }
  void unhandled_exception();

  // Called by whatever the task waits for. After false, the frame no longer exists.
  [[nodiscard]] bool Suspend();
  void Resume();
  bool HasLostItsObject() const;
  void RethrowError();
  // Destroys the frame: now, or at its next wait when it is executing.
  void Release();

  std::coroutine_handle<> handle;
  Promise* awaiter = nullptr;
  RunningTask* root = nullptr;
  std::shared_ptr<void> closure;
  bool done = false;
  bool outlivesObject = false;

 private:
  void Bind(const Object& object);
  void Bind(const std::shared_ptr<const Lifetime>& lifetime);

  std::shared_ptr<const Lifetime> _object;
  std::shared_ptr<const Object> _keptMemory;
  std::exception_ptr _error;
  bool _waiting = false;
  bool _released = false;
};

}  // namespace boltara::detail
