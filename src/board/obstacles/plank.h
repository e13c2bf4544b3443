#pragma once

#include <array>
#include <string_view>

#include "board/obstacles/dynamic_obstacle_base.h"

namespace boltara {

// A board that paints itself in a pastel colour, and never turns see-through.
class Plank : public DynamicObstacleBase, public IObstacleRaycastJoin {
 public:
  static constexpr std::array<std::string_view, 6> ColorsHexPool{"B1CFCC", "F6B1AB", "CFA2C9",
                                                                 "ACD4A9", "ECDCA8", "B8DEAF"};

  // From "RRGGBB".
  static Rgba HexToColor(std::string_view hex);

  bool CanTransparent() const override { return false; }

  // Without one, the plank's first renderer.
  Ref<MeshRenderer> meshRenderer;
  // Off for a plank whose mesh has colours of its own.
  bool paintsItself = true;

 protected:
  void OnCreate() override;
};

// Groups planks.
class PlankContainer : public Component {};

}  // namespace boltara
