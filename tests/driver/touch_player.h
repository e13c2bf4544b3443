#pragma once

#include <optional>

#include "driver/driver.h"
#include "engine/core/rng.h"
#include "playtest/board_memory.h"

namespace boltara {

// Plays levels by touches alone. It chooses its screws as the test player of the level tools does,
// drags the model round until the one it wants is in sight, and taps it.
class TouchPlayer {
 public:
  enum class Aim { Win, Lose };

  explicit TouchPlayer(Driver& driver) : _driver(driver) {}

  // False when no popup has opened after a long while.
  bool PlayUntilPopup(Aim aim);
  // One tap, one turn or a short wait.
  void Move(Aim aim);
  // In the driver's coordinates.
  void Drag(Vec2 from, Vec2 to, int frames);
  void Do(std::string_view command, Vec2 point, int finger = 0);
  void Wait(int frames);
  void Turn();

 private:
  // Its place in the memory, or -1.
  int Choose(Aim aim);
  void Take(BoardMemory::Entry& entry);
  void TurnBy(Quat turn);
  void TapTheModel();

  Driver& _driver;
  Rng _rng{1};
  Ref<Level> _level;
  std::optional<BoardMemory> _memory;
  // Screws that it has tried in vain to turn into sight since its last tap.
  DovezList _outOfReach;
  int _turns = 0;
};

}  // namespace boltara
