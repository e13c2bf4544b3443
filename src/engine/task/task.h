#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/task/promise.h"
#include "engine/task/wait.h"

namespace boltara {

// Owns a coroutine's frame: dropping it ends the task and runs its scope guards.
class TaskBase {
 public:
  TaskBase() = default;
  TaskBase(TaskBase&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
  TaskBase& operator=(TaskBase&& other) noexcept;
  ~TaskBase();

  bool IsDone() const { return !_promise || _promise->done; }

 protected:
  explicit TaskBase(detail::Promise& promise) : _promise(&promise) {}

  struct Awaiter {
    bool await_ready() const { return !task || task->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
      Suspend(frame.promise());
    }
    void Suspend(detail::Promise& promise);
    void Resume();

    detail::Promise* task;
    detail::Promise* waiter = nullptr;
  };

  detail::Promise* _promise = nullptr;

 private:
  friend class TaskOwner;
};

namespace detail {

template <class T>
struct Result : Promise {
  using Promise::Promise;
  void return_value(T result) { value.emplace(std::move(result)); }
  std::optional<T> value;
};

template <>
struct Result<void> : Promise {
  using Promise::Promise;
  void return_void() {}
};

}  // namespace detail

// A routine on the frame loop. It runs at once up to its first wait, and must then be awaited or
// handed to an owner (TaskOwner::Run). Take parameters by value. A default Task<> is complete.
//
// An error reaches the awaiter; with none, it is logged. A member coroutine of an Object, or one
// that takes a Ref first, never resumes after that object is destroyed: it unwinds quietly, and its
// awaiter goes on, or unwinds too when it waited for a result.
template <class T = void>
class [[nodiscard]] Task : public TaskBase {
 public:
  struct promise_type : detail::Result<T> {
    using detail::Result<T>::Result;
    Task get_return_object() {
      this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(*this);
    }
  };

  Task() = default;

  auto operator co_await() const {
    struct ResultAwaiter : Awaiter {
      T await_resume() {
        this->Resume();
        if constexpr (!std::is_void_v<T>) {
          auto* result = static_cast<promise_type*>(this->task);
          if (!result || !result->value) throw detail::TaskEnded();
          return std::move(*result->value);
        }
      }
    };
    return ResultAwaiter{{_promise}};
  }

 private:
  explicit Task(promise_type& promise) : TaskBase(promise) {}
};

// Tasks and tweens are already running, so awaiting them in turn awaits them all.
template <class... Awaitables>
Task<> WhenAll(Awaitables... awaitables) {
  ((void)co_await awaitables, ...);
}

template <class Awaitable>
Task<> WhenAll(std::vector<Awaitable> awaitables) {
  for (Awaitable& awaitable : awaitables) co_await awaitable;
}

}  // namespace boltara
