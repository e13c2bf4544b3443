#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boltara {

class ParticleSystem;

struct ParticleVertex {
  Vec3 position;  // In the camera's space.
  Vec3 uvAndShape;
  Rgba color;  // Premultiplied; with no alpha it adds light.
};

// The particles of one stage of a frame, as triangles for a single draw call. Needs no GL.
class ParticleList {
 public:
  void Clear() { _vertices.clear(); }
  void Add(const ParticleSystem& system, const Mat4& view);

  const std::vector<ParticleVertex>& Vertices() const { return _vertices; }

 private:
  std::vector<ParticleVertex> _vertices;
};

}  // namespace boltara
