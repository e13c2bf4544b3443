#include "engine/render/particle_list.h"

#include "engine/render/particle_system.h"

namespace boltara {
namespace {

constexpr std::array<Vec2, 4> kCornerUvs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

}  // namespace

void ParticleList::Add(const ParticleSystem& system, const Mat4& view) {
  const auto shape = static_cast<float>(system.settings.shape);
  for (const ParticleSprite& sprite : system.Sprites(view)) {
    const float alpha = Clamp01(sprite.color.a);
    const Rgba color = (sprite.color * alpha).WithAlpha(system.settings.additive ? 0 : alpha);
    // Brought towards the eye along its line of sight, a sprite is not cut by the surface it is on.
    const float nearer = 1 - std::min(glm::length(sprite.right) / std::abs(sprite.center.z), 0.5f);
    const auto corners = sprite.Corners();
    for (const int corner : kQuadTriangles) {
      _vertices.push_back(
          {Vec3(corners[corner], sprite.center.z) * nearer, {kCornerUvs[corner], shape}, color});
    }
  }
}

}  // namespace boltara
