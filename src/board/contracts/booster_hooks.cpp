/*
 * Casts a ray from the main camera through the screen point and takes the point ten units along
 * it.
 */
#include "board/contracts/booster_hooks.h"

#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace boltara {

Vec3 ToolStart(Vec2 screenPoint) {
  constexpr float kDistance = 10;
  return Ref(Camera::Main())->ScreenPointToRay(screenPoint).At(kDistance);
}

}  // namespace boltara
