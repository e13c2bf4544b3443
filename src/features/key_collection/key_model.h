#pragma once

#include "engine/render/mesh.h"

namespace boltara::KeyCollection {

// The golden key that a level's screws carry, in a screw's own space: it lies across the head,
// its bow towards +z.
MeshPtr KeyModel();

}  // namespace boltara::KeyCollection
