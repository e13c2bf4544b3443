#pragma once

#include <functional>
#include <utility>

namespace boltara {
namespace detail {

void AtShutdown(std::function<void()> destroy);
void DestroyGlobals();

}  // namespace detail

// The run's one T: made at first use, destroyed with the Engine in reverse order of making. All
// process-wide state lives here, so that one process can boot the game any number of times.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) [[unlikely]] {
    instance = new T();
    detail::AtShutdown([] { delete std::exchange(instance, nullptr); });
  }
  return *instance;
}

}  // namespace boltara
