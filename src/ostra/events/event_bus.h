#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace boltara::ostra {

template <class T>
class EventBus;

// A place on one of the SDK's buses, which it leaves when destroyed.
template <class T>
class EventBinding : public Object {
 public:
  using Handler = std::function<void(const T&)>;

  explicit EventBinding(Handler onEvent) { Add(std::move(onEvent)); }
  explicit EventBinding(Action onEventNoArgs) { Add(std::move(onEventNoArgs)); }
  EventBinding(const EventBinding&) = delete;

  // Cancelling the answer removes the handler.
  Subscription Add(Handler handler) { return _onEvent.Subscribe(*this, std::move(handler)); }
  Subscription Add(Action handler) { return _onEventNoArgs.Subscribe(*this, std::move(handler)); }

 private:
  friend class EventBus<T>;

  Signal<const T&> _onEvent;
  Signal<> _onEventNoArgs;
  Subscription _registration;
};

class EventBusUtil {
 public:
  // Clears every bus that has been used.
  static void ClearAllBuses() {
    Log::Info("Clearing all buses...");
    OnClearAll().Raise();
  }

 private:
  template <class T>
  friend class EventBus;

  static Signal<>& OnClearAll() { return Global<EventBusUtil>()._onClearAll; }

  Signal<> _onClearAll;
};

// The SDK's own bus for one record type. Unlike on the game's, a failing handler is logged and
// reaches neither the other handlers nor the raiser.
template <class T>
class EventBus : Object {
 public:
  EventBus() { EventBusUtil::OnClearAll().Subscribe(*this, &Clear); }

  // One handler, until its owner is destroyed.
  static Subscription Subscribe(const Object& owner, std::function<void(const T&)> handler) {
    return Bindings().Subscribe(owner, std::move(handler));
  }

  static void Register(EventBinding<T>& binding) {
    if (binding._registration.IsActive()) return;
    binding._registration =
        Subscribe(binding, [&binding](const T& event) { Deliver(binding, event); });
  }
  static void Deregister(EventBinding<T>& binding) { binding._registration.Cancel(); }

  static void Raise(T event = {}) {
    Bindings().ForEach([&](const auto& handler) { Guard("event", [&] { handler(event); }); });
  }

  static void Clear() {
    Log::Info("Clearing {} bindings", TypeName<T>());
    Bindings().Clear();
  }

 private:
  static Signal<const T&>& Bindings() { return Global<EventBus>()._bindings; }

  static void Deliver(const EventBinding<T>& binding, const T& event) {
    const auto lifetime = binding.GetLifetime();
    Guard("event", [&] { binding._onEvent.Raise(event); });
    if (lifetime->object) Guard("no-args event", [&] { binding._onEventNoArgs.Raise(); });
  }

  static void Guard(const char* kind, const auto& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Log::Error("Error in {} handler for {}: {}", kind, TypeName<T>(), error.what());
    }
  }

  Signal<const T&> _bindings;
};

// Shortcuts that find the bus from their argument.
struct IEventExtension {
  template <class T>
  static void Listen(EventBinding<T>& binding) {
    EventBus<T>::Register(binding);
  }
  template <class T>
  static void UnListen(EventBinding<T>& binding) {
    EventBus<T>::Deregister(binding);
  }
  template <class T>
  static void Raise(T event) {
    EventBus<T>::Raise(std::move(event));
  }
};

}  // namespace boltara::ostra
