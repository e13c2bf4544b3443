/*
 * Refits the bounds to the positions, starting from the first so that the origin is not enclosed
 * by mistake.
 */
#include "engine/render/mesh.h"

namespace boltara {

void Mesh::RecalculateBounds() {
  bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
  for (const Vec3& position : positions) bounds.Enclose(position);
}

}  // namespace boltara
