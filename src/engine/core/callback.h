#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace boltara {

// A callback that does nothing once its owner is destroyed. Every callback that captures `this` and
// is handed to something longer-lived (a popup's data, an advertisement, the store) goes through
// it.
template <class Function>
auto WhileAlive(const Object& owner, Function function) {
  return [lifetime = owner.GetLifetime(),
          function = std::move(function)]<class... Args>(Args&&... args) -> void
           requires std::is_invocable_v<const Function&, Args...>
  {
    if (lifetime->object) function(std::forward<Args>(args)...);
  };
}

// Calls a callback that may be empty.
template <class... Parameters, class... Args>
void Call(const std::function<void(Parameters...)>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Empties a one-shot callback, then calls it.
template <class... Parameters, class... Args>
void CallOnce(std::function<void(Parameters...)>& callback, Args&&... args) {
  Call(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

}  // namespace boltara
