/*
 * Builds the node trees, clips and particle settings of the drill, the broom and the magnet, and
 * mounts each tool below a given parent. Each layout fills in the fields of its tool component,
 * such as its sound, bound nodes and clip player, and the tool's own methods rely on them being
 * set. The clips reach their nodes by path, so a name in a layout and the path in its clip have to
 * change together. The drill's clip also raises events, which start its effects here and drive the
 * drill itself.
 */
#include "features/boosters/tools/booster_visuals.h"

#include "engine/canvas/canvas.h"
#include "engine/clip/clip_player.h"
#include "engine/render/draw_stage.h"
#include "engine/render/particle_system.h"
#include "engine/tween/node_tweens.h"
#include "features/boosters/tools/broom.h"
#include "features/boosters/tools/drill.h"
#include "features/boosters/tools/magnet.h"
#include "ui/theme/particles.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

constexpr Rgba kMagnetBlue = Rgba::Hex(0x9fe8ff);

// Over the screws and the lids.
Element InFront() {
  return Element().Do(
      [](Node& node) { node.Add<Canvas>(kAboveFrontOrder + 1).overrideSorting = true; });
}

// --- The drill. Its node is the tip of the bit.

constexpr float kDrillBites = 0.42f;
// Seconds into the clip, like kDrillBites. The bite between the two lasts 1.05 - 0.42 = 0.63 s,
// and the shavings, the rattle and the spin all take their length from it.
constexpr float kDrillIsThrough = 1.05f;

Clip DrillClip() {
  // The tool holds its full size until 1.27 s and has shrunk away at 1.47 s.
  constexpr float kGone = kDrillIsThrough + 0.42f;
  // The hole grows through the whole bite and is switched off 0.03 s after "OnHole", the event
  // that ends the wait in Drill::UseDrill. The caller therefore has a moment to put something in
  // its place before the picture goes.
  return Clip("Drill")
      .Scale("Tool",
             {{0, 0.35f}, {0.3f, 1, Ease::OutBack}, {kGone - 0.2f, 1}, {kGone, 0, Ease::InBack}})
      .Turn("Tool", {{0, 60}, {0.36f, 0, Ease::OutCubic}, {kDrillIsThrough, 0}, {kGone, 24}})
      .Move("Tool/Push", {{0, {0, 0}},
                          {0.3f, {-90, 0}},
                          {kDrillBites, {0, 0}, Ease::InCubic},
                          {kDrillIsThrough, {26, 0}, Ease::Linear},
                          {kDrillIsThrough + 0.2f, {-170, 0}, Ease::OutCubic}})
      .Scale("Hole", {{kDrillBites, 0}, {kDrillIsThrough, 1, Ease::OutQuad}})
      .Show("Hole", {{0, true}, {kDrillIsThrough + 0.03f, false}})
      .Event(kDrillBites, "OnHit")
      .Event(kDrillIsThrough, "OnHole")
      .Event(kGone, "OnEnd");
}

ParticleSettings Shavings() {
  // The duration is the length of the bite, so the spray stops as the bit comes through, even if
  // the drill's times are changed.
  return {.shape = ParticleShape::Confetti,
          .burst = 6,
          .rate = 70,
          .duration = kDrillIsThrough - kDrillBites,
          .emitter = EmitterShape::Cone,
          .radius = 20,
          .coneAngle = 75,
          .lifetime = {0.3f, 0.42f},
          .speed = {420, 860},
          .size = {16, 30},
          .rotation = {0, 360},
          .spin = {-700, 700},
          .gravity = 2600,
          .palette = {palette::kGold, palette::kCream, palette::kSand, Rgba::Hex(0xff9a2a)}};
}

ParticleSettings Breakthrough() {
  // A single ring, which opens from 0.3 * 330 = 99 to its full size of 330.
  return {.shape = ParticleShape::Ring,
          .burst = 1,
          .duration = 0.1f,
          .lifetime = 0.35f,
          .size = 330,
          .sizeOverLifetime = {{0, 0.3f}, {0.4f, 0.8f}, {1, 1}}};
}

// While it bites, the drill rattles, its bit spins and shavings fly.
void AddDrillEffects(ClipPlayer& player, Node& node) {
  constexpr float kSeconds = kDrillIsThrough - kDrillBites;
  constexpr int kHalfTurns = 12;
  player.On("OnHit", node, [&node] {
    // Drill::OnCreate listens to "OnHit" as well, for the sound, so one event starts rattle, spin,
    // shavings and sound together.
    tween::Shake(*node.Find("Tool/Push/Rattle"), kSeconds, {10, 10, 0}, 40);
    // Flipping the height between 1 and -1 makes a flat picture seem to turn. Each flip takes 0.63
    // / 12 = 0.0525 s, and the even count brings the bit back to a height of 1 for the next use.
    tween::ScaleY(*node.Find("Tool/Push/Rattle/Bit"), -1, kSeconds / kHalfTurns)
        .SetLoops(kHalfTurns, Loop::Yoyo);
    node.Find("Shavings")->Get<ParticleSystem>()->Play();
  });
  player.On("OnHole", node, [&node] { node.Find("Ring")->Get<ParticleSystem>()->Play(); });
}

Element DrillLayout(Drill& drill) {
  constexpr Vec2 kChuck{0.8f, 0.7f};
  drill.clipHit = {"drill"};
  // The body hangs by its chuck, 128 to the left of the origin, and the bit by its right end. That
  // keeps the tip on the node's own position, which is what UseDrill moves to the target.
  const Element rattle = Element("Rattle").Add(
      Element("Body").At(anchor::kCenter, {-128, 0}).Add(Icon("booster/drill", 380).Pivot(kChuck)),
      Picture("booster/drill_bit").Name("Bit").Pivot(anchor::kRight));
  // Push lies inside Tool, so the clip's moves along x, back to -90 and on to 26, follow the slant
  // of the tool and not the edge of the screen.
  return InFront()
      .Add(Picture("board/hole_temp").Name("Hole"), Particles("Ring", Breakthrough()),
           Element("Tool").Rotate(-58).Add(Element("Push").Add(rattle)),
           Particles("Shavings", Shavings()))
      .Finally([&drill](Node& node) {
        // Has to be set before Drill::OnCreate runs, since that subscribes to the player's events.
        drill.anim = node.Add<ClipPlayer>().Add(DrillClip());
        AddDrillEffects(*drill.anim, node);
      });
}

// --- The broom. Its node is the tips of the bristles.

// It whisks on its way in, leans back, and drags its bristles through the stroke.
Clip BroomClip() {
  // The keys follow the timing of Broom::Use, which spends 1 s on the approach and 0.2 s poised:
  // the broom is furthest back at 1.2 s, and the 0.5 s stroke ends with the last key at 1.7 s. A
  // change to those constants needs new keys here.
  return Clip("Brush2")
      .Turn("Broom/Swing", {{0, 0},
                            {0.25f, 24},
                            {0.5f, -6},
                            {0.72f, 26},
                            {0.92f, 14},
                            {1.2f, -14},
                            {1.42f, 30},
                            {1.7f, 62, Ease::OutQuad}})
      .Stretch("Broom/Swing", {{1.1f, {1, 1}}, {1.25f, {1.08f, 0.92f}}, {1.5f, {1, 1}}});
}

ParticleSettings Dust() {
  // In world space the puffs stay where they were raised, and so trail behind the moving broom.
  // The negative gravity lets them rise.
  return {.shape = ParticleShape::Puff,
          .rate = 70,
          .radius = 40,
          .lifetime = {0.45f, 0.8f},
          .speed = {40, 170},
          .size = {80, 150},
          .rotation = {0, 360},
          .spin = {-90, 90},
          .gravity = -160,
          .startColor = Rgba().WithAlpha(0.8f),
          .alphaOverLifetime = {{0.2f, 1}, {1, 0}},
          .sizeOverLifetime = {{0, 0.5f}, {1, 1}},
          .worldSpace = true};
}

ParticleSettings Gleam() {
  // Broom::Use plays and stops the dust alone. This is nested below it and depends on those calls
  // reaching the children.
  return {.rate = 30,
          .radius = 70,
          .lifetime = {0.6f, 0.95f},
          .speed = {10, 70},
          .size = {40, 84},
          .sizeOverLifetime = {{0, 0}, {0.4f, 1}, {1, 0}},
          .worldSpace = true};
}

Element BroomLayout(Broom& broom) {
  // It swings about the middle of its handle.
  constexpr Vec2 kGrip{0.66f, 0.76f};
  broom.clipSlash = {"broom"};
  // The offset of the handle and kGrip belong together, as they bring the bristles down to the
  // node's origin. Broom::Sweep compares that origin with the holes, so moving the picture alone
  // would make screws leave too early or too late. The dust is kept out of the bound "Broom" node
  // so that it can outlast the broom.
  return InFront()
      .Add(Particles("Dust", Dust())
               .Bind(broom.gojSmokeParticle)
               .Add(Particles("Gleam", Gleam(), "ui/sparkle")),
           Element("Broom")
               .At(anchor::kCenter, {130, 200})
               .Bind(broom.broomRenderer)
               .Add(Icon("booster/broom", 400).Name("Swing").Pivot(kGrip)))
      .Finally([&broom](Node& node) { broom.anim = node.Add<ClipPlayer>().Add(BroomClip()); });
}

// --- The magnet. It rests over its box, with its poles towards the model.

Clip MagnetClip() {
  // The swings alternate from side to side and die down from 8 degrees to rest at 1.05 s, and
  // everything has faded by 1.3 s. No event marks the end: the root stays active, though faded,
  // until Magnet::DisableMagnet.
  return Clip("Magnet")
      .Turn("Horseshoe", {{0, -40},
                          {0.35f, 8},
                          {0.45f, -7},
                          {0.55f, 7},
                          {0.65f, -7},
                          {0.75f, 6},
                          {0.85f, -5},
                          {0.95f, 3},
                          {1.05f, 0}})
      .Stretch("Horseshoe", {{0.35f, {1, 1}},
                             {0.5f, {0.92f, 1.12f}},
                             {0.7f, {1.08f, 0.94f}},
                             {0.9f, {0.96f, 1.06f}},
                             {1.05f, {1, 1}}})
      .Scale("Field", {{0.15f, 0}, {0.4f, 1}, {1, 1}, {1.2f, 0}})
      .Fade("", {{1.1f, 1}, {1.3f, 0}});
}

// Rings that close in on the poles.
ParticleSettings FieldLines() {
  // Nothing calls Play on these. They start when UseMagnet activates the root and loop until it is
  // switched off, each ring shrinking from 700 to 70.
  return {.shape = ParticleShape::Ring,
          .rate = 6,
          .loop = true,
          .playOnEnable = true,
          .lifetime = 0.5f,
          .size = 700,
          .startColor = kMagnetBlue,
          .alphaOverLifetime = {{0, 0}, {0.5f, 0.9f}, {1, 0.5f}},
          .sizeOverLifetime = {{0, 1}, {1, 0.1f}}};
}

Element MagnetLayout(Magnet& magnet) {
  magnet.clipMagnet = {"magnet"};
  const Element field =
      Element("Field")
          .At(anchor::kCenter, {50, 90})
          .Add(Plate("ui/glow").Size(460).Tint(kMagnetBlue), Particles("Lines", FieldLines()));
  // Only this inner root is hidden and moved. The component's own node stays put and marks the
  // place where the flight ends.
  return InFront().Add(Element("root")
                           .Hidden()
                           .Bind(magnet.root)
                           .Add(field, Icon("booster/magnet", 280).Name("Horseshoe"))
                           .Finally([&magnet](Node& node) {
                             magnet.anim = node.Add<ClipPlayer>().Add(MagnetClip());
                           }));
}

}  // namespace

IBroom& BoosterVisuals::CreateBroom(Node& parent) {
  // Hidden until Use activates the node. The caller gets a reference to a component of the mounted
  // node, not ownership.
  return *Mount(parent, Widget<Broom>("Broom", BroomLayout).Hidden()).Get<Broom>();
}

IDrill& BoosterVisuals::CreateDrill(Node& parent) {
  return *Mount(parent, Widget<Drill>("Drill", DrillLayout).Hidden()).Get<Drill>();
}

IMagnet& BoosterVisuals::CreateMagnet(Node& parent) {
  // Not hidden as a whole, unlike the other two, because UseMagnet activates only the root inside.
  return *Mount(parent, Widget<Magnet>("Magnet", MagnetLayout).At(anchor::kCenter, {20, 230}))
              .Get<Magnet>();
}

}  // namespace boltara
