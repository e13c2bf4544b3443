#pragma once

#include "engine/render/gl.h"
#include "engine/render/viewpoint.h"

namespace boltara {

// The depth of the scene as the sun sees it. It covers what the camera shows around the world's
// origin, where the board stands, and so does not swim when parts fall away.
class ShadowMap {
 public:
  static constexpr int kSize = 768;

  ShadowMap();

  // `toSun` is in the camera's space.
  void Fit(const Viewpoint& viewpoint, Vec3 toSun);
  // From the camera's space.
  const Mat4& Projection() const { return _projection; }
  Mat4 ToTexture() const;
  float TexelSize() const { return _texelSize; }

  // Casters are drawn between these two; End goes back to the former target.
  void Begin();
  void End() const;
  void Bind() const;

 private:
  gl::Texture _depth;
  gl::Framebuffer _framebuffer;
  Mat4 _projection{1};
  float _texelSize = 0;
  GLint _formerTarget = 0;
  glm::ivec4 _formerViewport;
};

}  // namespace boltara
