#pragma once

#include "driver/driver.h"

namespace boltara {

// Plays a level through the driver's commands alone: it looks, taps screws and turns the model.
class TouchPlayer {
 public:
  enum class Aim { Win, Lose };

  explicit TouchPlayer(Driver& driver) : _driver(driver) {}

  // False when no popup has opened after a long while.
  bool PlayUntilPopup(Aim aim);
  // In the driver's coordinates.
  void Drag(Vec2 from, Vec2 to, int frames);
  void Do(std::string_view command, Vec2 point, int finger = 0);
  void Wait(int frames);
  void Turn();

 private:
  Driver& _driver;
  int _turns = 0;
};

}  // namespace boltara
