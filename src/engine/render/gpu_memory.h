#pragma once

#include <cstddef>

namespace boltara {

// The bytes that the game's own GL objects have asked for, by kind. What the GL driver adds of its
// own, and a window's picture, which the system holds, are not in it.
struct GpuMemory {
  std::size_t textures = 0;  // The atlas, the shadow map and the tables of objects.
  std::size_t buffers = 0;   // Vertices and indices.
  // An off-screen picture with its samples and depth, which stands in for a window.
  std::size_t surfaces = 0;

  static const GpuMemory& InUse() { return Counters(); }
  static GpuMemory& Counters();
};

}  // namespace boltara
