#pragma once

#include "contracts/input.h"
#include "engine/scene/component.h"

namespace boltara {

// Switches the UI's touches off, though never for long: a forgotten Enable cannot lock the game.
class EventSystemService final : public Component, public IInput {
 public:
  static constexpr double kLongestOffSeconds = 5;

  void Enable() override;
  void Disable() override;

 private:
  Task<> EnableLater();

  TaskHandle _autoEnable;
};

}  // namespace boltara
