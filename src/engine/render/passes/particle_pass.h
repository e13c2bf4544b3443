#pragma once

#include "engine/render/gl.h"
#include "engine/render/particle_list.h"
#include "engine/render/viewpoint.h"

namespace boltara {

// Draws particle lists with GL, behind whatever solid mesh stands before them.
class ParticlePass {
 public:
  ParticlePass();

  // Returns the number of draw calls.
  int Draw(const ParticleList& list, const Viewpoint& viewpoint);

 private:
  gl::Program _program;
  gl::VertexArray _array;
  gl::Buffer _vertices;
};

}  // namespace boltara
