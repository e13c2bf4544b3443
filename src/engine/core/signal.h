#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace boltara {

using Action = std::function<void()>;

namespace detail {

struct Listener {
  virtual ~Listener() = default;
  bool IsListening() const { return owner && owner->object; }

  std::shared_ptr<const Lifetime> owner;  // Null once cancelled.
};

class SignalBase {
 public:
  SignalBase();
  // Listeners stay with the original.
  SignalBase(const SignalBase&);
  SignalBase& operator=(const SignalBase&) = delete;
  ~SignalBase();

  bool HasListeners() const;
  void Clear();

 protected:
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  void Add(std::shared_ptr<Listener> listener, const Object& owner);

  // Shared with every raise in progress, and replaced rather than edited while there is one.
  std::shared_ptr<Listeners> _listeners;
};

}  // namespace detail

// For leaving a signal before the owner is destroyed. Dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Listener> listener)
      : _listener(std::move(listener)) {}

  void Cancel();
  bool IsActive() const;

 private:
  std::weak_ptr<detail::Listener> _listener;
};

// Calls its listeners in the order in which they subscribed. A listener added during a raise is
// first called by the next; one cancelled during a raise is not called any more.
template <class... Args>
class Signal : public detail::SignalBase {
 public:
  using Handler = std::function<void(Args...)>;

  // Lasts until the owner is destroyed. An empty handler is allowed and does nothing.
  Subscription Subscribe(const Object& owner, Handler handler) {
    if (!handler) return {};
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    Add(slot, owner);
    return Subscription(slot);
  }

  // A member function of the owner: onClick.Subscribe(*this, &PopupPause::Retry).
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Subscribe(Owner& owner, Method method) {
    return Subscribe(owner, [&owner, method](Args... args) { return (owner.*method)(args...); });
  }

  // An error in a listener ends the raise and reaches the caller.
  void Raise(Args... args) const {
    ForEach([&](const Handler& handler) { handler(args...); });
  }

  // For a raiser that calls each handler in its own way, say guarded.
  template <class Visit>
  void ForEach(Visit visit) const {
    const auto listeners = _listeners;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->IsListening()) visit(static_cast<const Slot&>(*listener).handler);
    }
  }

 private:
  struct Slot : detail::Listener {
    Handler handler;
  };
};

}  // namespace boltara
