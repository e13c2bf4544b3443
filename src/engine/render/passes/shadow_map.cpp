/*
 * Fits an orthographic view along the sunlight around the world's origin and keeps the depth
 * texture drawn with it. Fit sets the matrix that Projection and ToTexture hand out; Begin and End
 * enclose the casters and must come in pairs, since End restores the target and viewport that
 * Begin saved.
 */
#include "engine/render/passes/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace boltara {
namespace {

constexpr float kMinFocusDistance = 2;
constexpr float kDepthRange = 40;
// The map's half size, in half heights of the view: the board is never taller than the screen.
constexpr float kCoverage = 0.8f;
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 2;

}  // namespace

ShadowMap::ShadowMap() {
  gl::BindClamped(_depth, GL_LINEAR, GL_LINEAR);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
  _depth.Hold(sizeof(GLushort) * kSize * kSize);
  // OpenGL ES filters a depth texture linearly only while it compares.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::Fit(const Viewpoint& viewpoint, Vec3 toSun) {
  const Vec3 focus(0, 0, std::max(viewpoint.view[3].z, kMinFocusDistance));
  // This holds for any distance: with w = 10 and a factor of 2 the half height is 5, the reach 4
  // and a texel 8 / 768.
  const float halfHeight = (viewpoint.projection * Vec4(focus, 1)).w / viewpoint.projection[1][1];
  const float reach = halfHeight * kCoverage;
  // The eye stands in the focus itself, so the negative near plane takes in casters up to 40
  // towards the sun.
  _projection = glm::ortho(-reach, reach, -reach, reach, -kDepthRange, kDepthRange) *
                glm::lookAt(focus, focus - toSun, kUp);
  _texelSize = 2 * reach / kSize;
}

Mat4 ShadowMap::ToTexture() const {
  // Halves and shifts clip space, so that -1 becomes 0 and 1 stays 1.
  return Compose(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f)) * _projection;
}

void ShadowMap::Begin() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_formerTarget);
  glGetIntegerv(GL_VIEWPORT, &_formerViewport.x);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay clear, so that whatever lies beyond the map is in the sun.
  glViewport(0, 0, kSize, kSize);
  glScissor(1, 1, kSize - 2, kSize - 2);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kConstantBias);
}

void ShadowMap::End() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, _formerTarget);
  glViewport(_formerViewport.x, _formerViewport.y, _formerViewport.z, _formerViewport.w);
}

void ShadowMap::Bind() const { glBindTexture(GL_TEXTURE_2D, _depth.Id()); }

}  // namespace boltara
