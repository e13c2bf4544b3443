#pragma once

#include "driver/driver.h"
#include "driver/touch_player.h"
#include "engine/core/rng.h"

namespace boltara {

// A patient player who only wants to get on: closes, collects and continues, and spends nothing.
class WayOut {
 public:
  explicit WayOut(Driver& driver);

  // Whether touches alone lead to the home screen or to a board on which a screw can be picked,
  // with nothing over it, and things then stay so.
  bool Find();

 private:
  bool PressAnExit(const Json& look);
  void TouchTheBoard(const Json& look, bool aimBeside);
  void Tap(const Json& position, Vec2 offset = {});

  TouchPlayer _player;
  Rng _rng;
};

}  // namespace boltara
