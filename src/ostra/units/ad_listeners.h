#pragma once

#include "engine/core/object.h"

// These hear every unit, from their making on.
namespace boltara::ostra {

// Turns the network's callbacks into the records of ad_events.h.
class AdEventBusRaiser : public Object {
 public:
  AdEventBusRaiser();
};

class IAdFullScreenShowingState {
 public:
  virtual ~IAdFullScreenShowingState() = default;

  virtual bool IsShowing() const = 0;
};

// An expanded banner counts too.
class AdFullscreenShowingState final : public Object, public IAdFullScreenShowingState {
 public:
  AdFullscreenShowingState();

  bool IsShowing() const override { return _isShowing; }

 private:
  void Set(bool isShowing);

  bool _isShowing = false;
};

}  // namespace boltara::ostra
