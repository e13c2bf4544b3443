/*
 * Builds the hammer from a mesh of simple solids, a clip that swings it and the particle bursts of
 * the blow. Two nodes share the motion: Hammer::UseHammer turns "Lean" to set the slant, and the
 * clip swings "Wrist" below it. The clip finds both by path, so their names in BuildHammer and
 * HammerClip have to agree. The finished node is inactive until UseHammer wakes it.
 */
#include "engine/clip/clip_player.h"
#include "engine/core/global.h"
#include "engine/geometry/solids.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "features/boosters/tools/booster_visuals.h"
#include "features/boosters/tools/hammer.h"

namespace boltara {

namespace {

constexpr float kHeadLength = 1.7f;
constexpr float kHandleLength = 2.3f;
// Seconds into the clip at which the head lands. Most keys are set relative to it, but the
// draw-back at 0.36 s is not, so it has to stay above 0.46 for the key at kBlow - 0.1 to come
// later.
constexpr float kBlow = 0.68f;

// The wrist is at the origin, the handle runs up from it and the head lies along z.
Solid Mallet() {
  constexpr Rgba kRed = Rgba::Hex(0xee2c48), kGold = Rgba::Hex(0xffc81e);
  constexpr Rgba kWood = Rgba::Hex(0xd08c48), kBlue = Rgba::Hex(0x2f7cf0);
  constexpr float kCap = 0.32f;
  constexpr solids::Sweep kRounded{.sides = 24, .bevel = 0.09f};

  Solid head = solids::Cylinder(0.46f, kHeadLength - kCap, kRounded).Paint(kRed);
  // Each cap is centred (1.7 - 0.32) / 2 = 0.69 from the middle, on the rim of the red part, and
  // reaches out to 0.69 + 0.16 = 0.85. That makes the whole head kHeadLength long.
  for (const float end : {-1.0f, 1.0f}) {
    head.Add(solids::Cylinder(0.56f, kCap, kRounded)
                 .Paint(kGold)
                 .Move(kUp * (end * (kHeadLength - kCap) / 2)));
  }
  // The order matters: the head is laid along z while still at the origin and lifted afterwards.
  // Turned after the lift, it would swing away from the top of the handle. The handle and the grip
  // are added last and so stay upright.
  return head.Turn(AngleAxis(90, kRight))
      .Move(kUp * kHandleLength)
      .Add(solids::Rod(Vec3(0), kUp * kHandleLength, 0.15f).Paint(kWood))
      .Add(solids::Capsule(0.21f, 1.1f).Paint(kBlue).Move(kUp * 0.25f));
}

// Lets Global hold the mesh, so that BuildHammer need not put the solids together for each hammer.
struct HammerMesh {
  MeshPtr mesh = Mallet().ShareMesh();
};

// It draws back on its way in, strikes, bounces off and shrinks away.
Clip HammerClip() {
  // The wrist goes back to -72 degrees by 0.58 s and covers the 75 degrees to the blow in the last
  // 0.1 s. The model has shrunk away by 1.18 s, but "OnEnd" waits until 1.48 s because it hides
  // the whole node, with the particles.
  return Clip("Hammer")
      .Scale("Lean", {{0, 0.2f},
                      {0.35f, 1, Ease::OutQuad},
                      {kBlow + 0.25f, 1},
                      {kBlow + 0.5f, 0, Ease::InBack}})
      .Turn3D("Lean/Wrist", {{0, {0, 0, 0}},
                             {0.36f, {-48, 0, 0}},
                             {kBlow - 0.1f, {-72, 0, 0}},
                             {kBlow, {3, 0, 0}, Ease::InCubic},
                             {kBlow + 0.05f, {3, 0, 0}},
                             {kBlow + 0.25f, {-26, 0, 0}, Ease::OutCubic}})
      .Stretch3D("Lean/Wrist", {{kBlow - 0.01f, {1, 1, 1}},
                                {kBlow + 0.04f, {1.2f, 1.03f, 0.78f}},
                                {kBlow + 0.22f, {1, 1, 1}, Ease::OutBack}})
      .Event(kBlow, "OnHit")
      .Event(kBlow + 0.8f, "OnEnd");
}

ParticleSettings Splinters() {
  // The longest life, 0.78 s, just fits into the 0.8 s between "OnHit" and "OnEnd". No colour is
  // set here, as Hammer::TintSplinters supplies it.
  return {.shape = ParticleShape::Confetti,
          .burst = 36,
          .duration = 0.1f,
          .radius = 0.6f,
          .lifetime = {0.55f, 0.78f},
          .speed = {3, 9},
          .size = {0.25f, 0.6f},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .gravity = 16,
          .drag = 1.5f};
}

ParticleSettings Smoke() {
  return {.shape = ParticleShape::Puff,
          .burst = 10,
          .duration = 0.1f,
          .radius = 0.6f,
          .lifetime = {0.35f, 0.6f},
          .speed = {2, 5},
          .size = {0.9f, 1.6f},
          .rotation = {0, 360},
          .drag = 4,
          .alphaOverLifetime = {{0, 0.9f}, {1, 0}},
          .sizeOverLifetime = {{0, 0.6f}, {1, 1}}};
}

ParticleSettings Stars() {
  return {.shape = ParticleShape::Spark,
          .burst = 10,
          .duration = 0.1f,
          .lifetime = {0.3f, 0.5f},
          .speed = {6, 12},
          .size = {0.5f, 0.9f},
          .drag = 4,
          .startColor = Rgba::Hex(0xffe04a)};
}

ParticleSettings ShockWave() {
  return {.shape = ParticleShape::Ring,
          .burst = 1,
          .duration = 0.1f,
          .lifetime = 0.28f,
          .size = 5,
          .sizeOverLifetime = {{0, 0.15f}, {0.4f, 0.75f}, {1, 1}}};
}

void BuildHammer(Node& node) {
  Node& lean = node.AddChild("Lean");
  Node& wrist = lean.AddChild("Wrist");
  // Puts the middle of the striking face, which is at (0, 2.3, 0.85) from the wrist, on the origin
  // of "Lean". The node's position is thus the point of contact, and the model also grows and
  // shrinks about it.
  wrist.SetLocalPosition({0, -kHandleLength, -kHeadLength / 2});
  Material material = Material::Glossy();
  material.shadow = Shadow::None;
  wrist.Add<MeshRenderer>(Global<HammerMesh>().mesh, material);

  Node& burst = node.AddChild("vfxHit");
  // Hammer::OnHit plays only the splinters on the parent, so these hang below it to go off with
  // them.
  for (const auto& settings : {Smoke(), ShockWave(), Stars()})
    burst.AddChild().Add<ParticleSystem>(settings);

  auto& hammer = node.Add<Hammer>();
  hammer.lean = lean;
  hammer.clipHit = {"hammer"};
  hammer.vfxHit = burst.Add<ParticleSystem>(Splinters());
  // Hammer::OnCreate subscribes to this player, so it has to be set before that runs.
  hammer.anim = node.Add<ClipPlayer>().Add(HammerClip());
  SetDrawStage(node, DrawStage::Front);
}

}  // namespace

Hammer& CreateHammer(Node& parent) {
  return *Instantiate(parent, "Hammer", BuildHammer, /*activate=*/false).Get<Hammer>();
}

}  // namespace boltara
