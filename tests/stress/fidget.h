#pragma once

#include "driver/driver.h"
#include "driver/touch_player.h"
#include "engine/core/rng.h"

namespace boltara {

// A player who does anything at all, in a world that is as unreliable. The seed decides everything.
class Fidget {
 public:
  Fidget(Driver& driver, std::uint64_t seed) : _driver(driver), _player(driver), _rng(seed) {}

  // Keeps to one mood, from earnest to frantic, for that long.
  void Play(double seconds);
  // The developer console's gesture, near enough or not at all, then a tap on its button where it
  // shows: the panel stays open for whatever follows.
  void OpenConsole();

  // A patch of the outside services in which each may be slow, failing or silent.
  static Json UnreliableServices(Rng& rng);

 private:
  void Act(int earnestness);
  void TapButton();
  void TapTwoButtonsAtOnce();
  void TapScrew(bool mustFit);
  void TapAnywhere() { _player.Do("tap", AnyPoint()); }
  void Drag();
  void Pinch();
  void LeaveWithAFingerDown();
  void Type();
  void GoAway();
  void JumpClock();
  void ChangeServices();

  std::optional<Vec2> AnyButton();
  Vec2 AnyPoint();
  void Do(std::string_view command, const char* member, Json value);

  Driver& _driver;
  TouchPlayer _player;
  Rng _rng;
};

}  // namespace boltara
