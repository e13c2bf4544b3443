#pragma once

#include "board/contracts/booster_hooks.h"

namespace boltara {

class Hammer;

// Draws and animates the tools that work on the board's canvas.
class BoosterVisuals : public IBoosterVisuals {
 public:
  IBroom& CreateBroom(Node& parent) override;
  IDrill& CreateDrill(Node& parent) override;
  IMagnet& CreateMagnet(Node& parent) override;
};

// The hammer is a solid in the world. It starts hidden.
Hammer& CreateHammer(Node& parent);

}  // namespace boltara
