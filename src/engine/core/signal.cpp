/*
 * Keeps the listeners in a shared list and silences one by clearing its owner. A raise holds on to
 * the list it walks, so Add works on a fresh copy meanwhile; both lists share the listeners
 * themselves, so a cancelled one falls silent in both.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace boltara {
namespace detail {

SignalBase::SignalBase() = default;
SignalBase::SignalBase(const SignalBase&) {}
SignalBase::~SignalBase() = default;

bool SignalBase::HasListeners() const {
  return _listeners && std::ranges::any_of(*_listeners, &Listener::IsListening);
}

void SignalBase::Clear() {
  if (!_listeners) return;
  // Dropping the list alone would not stop a raise that is still walking it.
  for (const auto& listener : *_listeners) listener->owner.reset();
  _listeners.reset();
}

void SignalBase::Add(std::shared_ptr<Listener> listener, const Object& owner) {
  if (!_listeners) {
    _listeners = std::make_shared<Listeners>();
  } else if (_listeners.use_count() > 1) {
    // Someone else holds this list, and growing it could move the elements under their loop.
    _listeners = std::make_shared<Listeners>(*_listeners);
  }
  // Sweeping only when the list must grow keeps subscribing cheap and the list bounded.
  if (_listeners->size() == _listeners->capacity()) {
    std::erase_if(*_listeners, [](const auto& other) { return !other->IsListening(); });
  }
  listener->owner = owner.GetLifetime();
  _listeners->push_back(std::move(listener));
}

}  // namespace detail

void Subscription::Cancel() {
  // The lock fails once no list holds the listener, so a late or repeated cancel does nothing.
  if (const auto listener = _listener.lock()) listener->owner.reset();
}

bool Subscription::IsActive() const {
  const auto listener = _listener.lock();
  return listener && listener->IsListening();
}

}  // namespace boltara
