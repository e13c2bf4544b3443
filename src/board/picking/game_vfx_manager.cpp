/*
 * Builds and plays the burst of a screw that comes out: chips in its colour, with a ring of dust
 * on a child node. BuildGameVfx makes the nodes once and gives the chips' system to the manager.
 * PlayDovezPlugOutVfx then moves that one effect to each screw in turn.
 */
#include "board/picking/game_vfx_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// In the screw's colour.
ParticleSettings Chips() {
  return {.shape = ParticleShape::Dot,
          .burst = 12,
          .duration = 0.1f,
          .emitter = EmitterShape::Cone,
          .radius = 0.16f,
          .coneAngle = 65,
          .lifetime = {0.35f, 0.6f},
          .speed = {3, 5.5f},
          .size = {0.12f, 0.22f},
          .gravity = 4,
          .drag = 4,
          .sizeOverLifetime = {{0.4f, 1}, {1, 0.2f}},
          .worldSpace = true};
}

ParticleSettings Dust() {
  return {.shape = ParticleShape::Puff,
          .burst = 9,
          .duration = 0.1f,
          .emitter = EmitterShape::Ring,
          .radius = 0.2f,
          .lifetime = {0.3f, 0.45f},
          .speed = {1.9f, 2.6f},
          .size = {0.22f, 0.32f},
          .rotation = {0, 360},
          .drag = 6,
          .alphaOverLifetime = {{0, 0.85f}, {0.4f, 0.7f}, {1, 0}},
          .sizeOverLifetime = {{0, 0.5f}, {0.4f, 1}, {1, 1.15f}},
          .worldSpace = true};
}

}  // namespace

void GameVfxManager::PlayDovezPlugOutVfx(const Node& position, Rgba color) {
  Node& effect = vfxDovezPlugOut->GetNode();
  // The dust's node is a child of this one and follows it. Both systems emit in world space, so
  // particles still in flight stay behind when the effect moves on.
  effect.SetPosition(position.Position());
  effect.SetRotation(position.Rotation());
  // The chips are opaque even if the given colour is not; the dust's settings are left as they
  // were.
  vfxDovezPlugOut->settings.startColor = color.WithAlpha(1);
  vfxDovezPlugOut->Play();
}

GameVfxManager& BuildGameVfx(Node& node) {
  constexpr float kClearOfSurface = 0.12f;
  Node& plugOut = node.AddChild("vfxDovezPlugOut");
  Node& dust = plugOut.AddChild("Dust");
  // Measured along the parent's up, which follows the rotation of the node passed to
  // PlayDovezPlugOutVfx.
  dust.SetLocalPosition(kUp * kClearOfSurface);
  dust.Add<ParticleSystem>(Dust());

  auto& manager = node.Add<GameVfxManager>();
  manager.vfxDovezPlugOut = plugOut.Add<ParticleSystem>(Chips());
  return manager;
}

}  // namespace boltara
