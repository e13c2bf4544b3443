/*
 * Uploads the vertices of a particle list into one stream buffer and renders them in a single
 * call, with the shapes computed in the fragment shader instead of sampled from pictures. The
 * constructor records the attribute layout in the vertex array, so that Draw has to bind that
 * array, refill the buffer and set the state.
 */
#include "engine/render/passes/particle_pass.h"

namespace boltara {
namespace {

// Shape and colour are flat, so a triangle takes both from its last vertex.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUvAndShape;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
flat out int vShape;
flat out vec4 vColor;

void main() {
  gl_Position = uProjection * vec4(aPosition, 1.0);
  vUv = aUvAndShape.xy;
  vShape = int(aUvAndShape.z);
  vColor = aColor;
}
)";

// The shapes, in the order of ParticleShape.
constexpr const char* kFragment = R"(
in vec2 vUv;
flat in int vShape;
flat in vec4 vColor;
out vec4 oColor;

float Within(float edge, float softness, float x) { return 1.0 - smoothstep(edge - softness, edge, x); }

float Puff() {
  vec2 mirrored = vec2(abs(vUv.x), vUv.y);
  float outside = min(min(distance(vUv, vec2(0.0, 0.36)) - 0.56,
                          distance(mirrored, vec2(0.48, 0.04)) - 0.48),
                      distance(mirrored, vec2(0.24, -0.38)) - 0.48);
  return Within(0.0, 0.2, min(outside, length(vUv) - 0.6));
}

float Coverage() {
  float radius = length(vUv);
  vec2 away = abs(vUv);
  if (vShape == 0) return Within(1.0, 0.75, radius);
  if (vShape == 1) return Within(1.08, 0.16, pow(away.x, 0.6) + pow(away.y, 0.6));
  if (vShape == 2) return Within(0.12, 0.08, abs(radius - 0.87));
  if (vShape == 3) return Puff();
  return Within(0.2, 0.1, length(max(away - vec2(0.8, 0.4), 0.0)));
}

void main() { oColor = vColor * Coverage(); }
)";

}  // namespace

ParticlePass::ParticlePass() : _program(kVertex, kFragment) {
  glBindVertexArray(_array.Id());
  // An attribute refers to the buffer bound when it is set up, so this comes before the layout
  // below.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  gl::Attribute(0, 3, GL_FLOAT, sizeof(ParticleVertex), offsetof(ParticleVertex, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(ParticleVertex), offsetof(ParticleVertex, uvAndShape));
  gl::Attribute(2, 4, GL_FLOAT, sizeof(ParticleVertex), offsetof(ParticleVertex, color));
  glBindVertexArray(0);
}

int ParticlePass::Draw(const ParticleList& list, const Viewpoint& viewpoint) {
  const auto& vertices = list.Vertices();
  if (vertices.empty()) return 0;
  _program.Use();
  _program.Set("uProjection", viewpoint.projection);
  glBindVertexArray(_array.Id());
  // The vertex array does not remember this binding, and glBufferData fills whatever is bound.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)),
               vertices.data(), GL_STREAM_DRAW);
  _vertices.Hold(vertices.size() * sizeof(ParticleVertex));

  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by nearer solid things but write no depth, or they would cut holes into
  // each other. Depth writes stay off and blending stays on after the return.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Colours count as premultiplied: with alpha 1 they replace the target, with alpha 0 they just
  // add light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  return 1;
}

}  // namespace boltara
