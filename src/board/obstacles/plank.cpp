/*
 * Gives a plank a random colour from the pool when it is created, unless it has no renderer or
 * keeps its own colours.
 */
#include "board/obstacles/plank.h"

#include <charconv>

#include "engine/core/rng.h"
#include "engine/render/mesh_renderer.h"

namespace boltara {

Rgba Plank::HexToColor(std::string_view hex) {
  std::uint32_t rgb = 0;
  std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  return Rgba::Hex(rgb);
}

void Plank::OnCreate() {
  // Has to come first: Renders() is empty until Obstacle's OnCreate has filled it.
  DynamicObstacleBase::OnCreate();
  if (!meshRenderer && !Renders().empty()) meshRenderer = Renders().front();
  const int drawn = SharedRng().Range(0, static_cast<int>(ColorsHexPool.size()));
  if (meshRenderer && paintsItself) meshRenderer->color = HexToColor(ColorsHexPool[drawn]);
}

}  // namespace boltara
