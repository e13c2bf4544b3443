#pragma once

#include <functional>

#include "engine/core/signal.h"

namespace boltara {

class Dovez;

// A finger has gone down on a screw that the camera can see.
class PickDovezEvent {
 public:
  using Delegate = std::function<void(Dovez&)>;

  static Subscription Register(const Object& owner, Delegate callback);
  static void Unregister(Subscription& subscription) { subscription.Cancel(); }
  static void Trigger(Dovez& screw);
};

}  // namespace boltara
