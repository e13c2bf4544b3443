#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>

namespace boltara {
namespace detail {
class Promise;
class Scheduler;
}  // namespace detail

// Something for a task to await: a condition, tested at once and then once a frame.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver);
  Wait(const Wait& other);
  Wait& operator=(const Wait&) = delete;
  ~Wait();

  bool await_ready() const { return _isOver(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) {
    Suspend(frame.promise());
  }
  void await_resume();

 private:
  friend class detail::Scheduler;
  void Suspend(detail::Promise& promise);
  bool Poll();

  std::function<bool()> _isOver;
  std::exception_ptr _error;
  detail::Promise* _promise = nullptr;
  detail::Scheduler* _scheduler = nullptr;
  std::size_t _slot = 0;
};

Wait NextFrame();
// Over in the frame that many later; none at all for 0 or fewer.
Wait Frames(int count);
// In game time. Even 0 waits for the next frame.
Wait Delay(double seconds);
Wait DelayRealTime(double seconds);
// No wait at all when the condition already holds.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace boltara
