#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/signal.h"

namespace boltara {

template <class T>
class EventBus;

namespace detail {

template <class T, class Handler>
Signal<const T&>::Handler EventHandler(Handler handler) {
  if constexpr (std::invocable<Handler&, const T&>) {
    return handler;
  } else {
    return [handler = std::move(handler)](const T&) mutable { handler(); };
  }
}

}  // namespace detail

// A group of handlers that joins and leaves its bus as one, and leaves it when destroyed. For a
// single handler, EventBus<T>::Subscribe is shorter.
template <class T>
class EventBinding : public Object {
 public:
  EventBinding() = default;
  EventBinding(const EventBinding&) : Object() {}
  template <class Handler>
    requires std::invocable<Handler&> || std::invocable<Handler&, const T&>
  explicit EventBinding(Handler handler) {
    Add(std::move(handler));
  }

  // Cancel the answer to remove the handler. Those that take the record are called first.
  Subscription Add(std::function<void(const T&)> handler) {
    return _onEvent.Subscribe(*this, std::move(handler));
  }
  Subscription Add(Action handler) { return _onEventNoArgs.Subscribe(*this, std::move(handler)); }

 private:
  friend class EventBus<T>;

  void Deliver(const T& event) {
    // A handler may destroy this binding.
    const auto lifetime = GetLifetime();
    _onEvent.Raise(event);
    if (lifetime->object) _onEventNoArgs.Raise();
  }

  Signal<const T&> _onEvent;
  Signal<> _onEventNoArgs;
  Subscription _registration;
};

// Carries the notices of one record type between features that do not know each other. Listeners
// are called in order of joining; an error in one ends the raise and reaches the raiser.
template <class T>
class EventBus {
 public:
  // Until the owner is destroyed. The handler is a function or a member function of the owner, and
  // takes the record or nothing.
  template <class Owner, class Handler>
  static Subscription Subscribe(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Subscribe(owner, std::bind_front(handler, &owner));
    } else {
      return Listeners().Subscribe(owner, detail::EventHandler<T>(std::move(handler)));
    }
  }

  static void Register(EventBinding<T>& binding) {
    if (binding._registration.IsActive()) return;
    binding._registration = Subscribe(binding, &EventBinding<T>::Deliver);
  }
  static void Deregister(EventBinding<T>& binding) { binding._registration.Cancel(); }

  static void Raise(T event = {}) { Listeners().Raise(event); }

 private:
  static Signal<const T&>& Listeners() { return Global<EventBus>()._listeners; }

  Signal<const T&> _listeners;
};

}  // namespace boltara
