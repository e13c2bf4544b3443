/*
 * Builds the nodes that show a lock, a key, ice, a shutter or a magnet on a parent node. Each
 * public method goes through Create, which makes a node with the wanted component and lets a
 * callback add the child models and fill in the component's references to them. The meshes come
 * from one shared MechanicMeshes, so the nodes differ in placement and material and not in
 * geometry of their own. The bursts of the lock and the ice are hung on the parent, beside the new
 * node and not below it.
 */
#include "board/mechanics/game_factory.h"

#include "board/mechanics/mechanic_meshes.h"
#include "engine/core/global.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr Rgba kPositiveColor = Rgba::Hex(0xff5a4a);
constexpr Rgba kNegativeColor = Rgba::Hex(0x4ab4ff);

const MechanicMeshes& Meshes() { return Global<MechanicMeshes>(); }

Node& AddModel(Node& parent, std::string name, const MeshPtr& mesh,
               const Material& material = Material::Glossy()) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<MeshRenderer>(mesh, material);
  return node;
}

// Turns a model about the screw's axis, so that its top points up the screen.
Node& Upright(Node& model) {
  // When the screw's axis points straight up, up has no part across that axis and the angle would
  // be undefined. This small lean along z settles it, and is too slight to matter much otherwise.
  constexpr Vec3 kTopWhenLevel{0, 0, 0.01f};
  // Up as seen in the model's own coordinates. The model must already be under its parent and not
  // yet turned itself, because the angle found here replaces its local rotation.
  const Vec3 up = glm::inverse(model.Rotation()) * (kUp + kTopWhenLevel);
  // Measured from z towards x, so the model's z side is what ends up on top: an up of 1,0,0 gives
  // a turn of 90 degrees. The angle is worked out once and does not follow later turns of the
  // screw.
  model.SetLocalRotation(AngleAxis(glm::degrees(std::atan2(up.x, up.z)), kUp));
  return model;
}

template <class Renderer, class Build>
Renderer& Create(Node& parent, std::string name, Build build) {
  // The component is added before build runs, so that the callback can fill in its fields.
  Node& made =
      Instantiate(parent, std::move(name), [&](Node& node) { build(node, node.Add<Renderer>()); });
  return *made.Get<Renderer>();
}

// A steady stream that starts by itself and repeats, unlike the two bursts below. Each spark
// reaches the given colour at 0.4 of its life, and grows quickly before it shrinks.
ParticleSettings MagnetSparks(Rgba color) {
  return {.shape = ParticleShape::Spark,
          .rate = 13,
          .loop = true,
          .playOnEnable = true,
          .emitter = EmitterShape::Cone,
          .radius = 0.13f,
          .coneAngle = 10,
          .lifetime = {0.45f, 0.7f},
          .speed = {0.6f, 0.9f},
          .size = {0.14f, 0.22f},
          .spin = {-200, 200},
          .colorOverLifetime = {{0, Rgba{}}, {0.4f, color}},
          .sizeOverLifetime = {{0, 0.4f}, {0.25f, 1}, {1, 0.3f}}};
}

// All 16 pieces come at once from a ring about the screw. They live in world space, so they fall
// on their own course even if the screw moves on.
ParticleSettings IceShards() {
  return {.shape = ParticleShape::Confetti,
          .burst = 16,
          .duration = 0.1f,
          .emitter = EmitterShape::Ring,
          .radius = 0.22f,
          .lifetime = {0.45f, 0.7f},
          .speed = {1.4f, 3},
          .size = {0.16f, 0.28f},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .gravity = 9,
          .drag = 2.5f,
          .palette = {Rgba::Hex(0xffffff), Rgba::Hex(0x8fdcff), Rgba::Hex(0x2fa8ff)},
          .worldSpace = true};
}

// Strong drag with no gravity set makes the glints shoot outwards and slow down quickly, where the
// ice shards fall.
ParticleSettings LockGlints() {
  return {.shape = ParticleShape::Spark,
          .burst = 12,
          .duration = 0.1f,
          .emitter = EmitterShape::Ring,
          .radius = 0.1f,
          .lifetime = {0.4f, 0.6f},
          .speed = {1.8f, 3.2f},
          .size = {0.3f, 0.48f},
          .spin = {-200, 200},
          .drag = 5,
          .palette = {Rgba::Hex(0xffb400), Rgba::Hex(0xffd93b), Rgba::Hex(0xffffff)},
          .sizeOverLifetime = {{0, 0.5f}, {0.2f, 1}, {1, 0.3f}},
          .worldSpace = true};
}

// The offset is along the screw's own axis, as the position is local to it, so the burst starts
// above the head however the screw is turned.
ParticleSystem& AddBurst(Node& screw, ParticleSettings settings) {
  constexpr float kAboveHead = 0.25f;
  Node& node = screw.AddChild("Burst");
  node.SetLocalPosition(kUp * kAboveHead);
  return node.Add<ParticleSystem>(std::move(settings));
}

// Both poles share this layout and differ only in the mesh and the colour of the sparks.
GameMechanic_MagnetParticle& CreateMagnet(Node& parent, const MeshPtr& horseshoe, Rgba color) {
  return Create<GameMechanic_MagnetParticle>(parent, "Magnet", [&](Node& node, auto& magnet) {
    magnet.horseshoe = AddModel(node, "Horseshoe", horseshoe);
    Node& sparks = node.AddChild("Sparks");
    // Turns the emitter so that what pointed along its y axis points along the node's forward
    // axis.
    sparks.SetLocalRotation(FromToRotation(kUp, kForward));
    sparks.Add<ParticleSystem>(MagnetSparks(color));
    magnet.sparks = sparks;
  });
}

}  // namespace

GameMechanic_LockRenderer& GameFactory::CreateLock(Node& parent) {
  return Create<GameMechanic_LockRenderer>(parent, "Lock", [&](Node& node, auto& lock) {
    Upright(AddModel(node, "Padlock", Meshes().lock));
    // Placed under the parent, so the burst does not depend on the lock's own node staying active.
    lock.burst = AddBurst(parent, LockGlints());
  });
}

GameMechanic_KeyRender& GameFactory::CreateKey(Node& parent) {
  return Create<GameMechanic_KeyRender>(
      parent, "Key", [](Node& node, auto&) { Upright(AddModel(node, "Key", Meshes().key)); });
}

GameMechanic_IceRender& GameFactory::CreateIce(Node& parent) {
  return Create<GameMechanic_IceRender>(parent, "Ice", [&](Node& node, auto& ice) {
    // Only the block uses this material; the frost and the spikes keep the glossy default of
    // AddModel.
    Material clear = Material::Translucent();
    clear.color.a = 1;  // The mesh knows where it is clear.
    ice.ices = {AddModel(node, "Block", Meshes().iceBlock, clear),
                AddModel(node, "Frost", Meshes().iceFrost),
                AddModel(node, "Spikes", Meshes().iceSpikes)};
    ice.burst = AddBurst(parent, IceShards());
  });
}

GameMechanic_ShutterRenderer& GameFactory::CreateShutter(Node& parent) {
  return Create<GameMechanic_ShutterRenderer>(parent, "Shutter", [](Node& node, auto& shutter) {
    // The doors go under the frame and so share its upright turn; they need none of their own.
    Node& frame = Upright(AddModel(node, "Frame", Meshes().shutterFrame));
    for (const float side : {-1.0f, 1.0f}) {
      Node& door = AddModel(frame, "Door", Meshes().shutterDoor);
      door.SetLocalPosition(kRight * side * MechanicMeshes::kShutterHalfWidth);
      // One mesh serves for both doors. The first stands at minus the half width as it is, the
      // second at plus the half width after half a turn, so that the same edge of each lies
      // outwards.
      door.SetLocalRotation(AngleAxis(side > 0 ? 180 : 0, kUp));
      shutter.doors.emplace_back(door);
    }
  });
}

GameMechanic_MagnetParticle& GameFactory::CreateMagnetParticleNegative(Node& parent) {
  return CreateMagnet(parent, Meshes().magnetNegative, kNegativeColor);
}

GameMechanic_MagnetParticle& GameFactory::CreateMagnetParticlePositive(Node& parent) {
  return CreateMagnet(parent, Meshes().magnetPositive, kPositiveColor);
}

}  // namespace boltara
