/*
 * Builds boxes, holes and the slot row as element trees, with Bind filling the component fields.
 * BuildBox adds the Box and its animation to a given node first, then applies a tree whose holes
 * come from HoleElement, which also makes the holes of the temporary row. BoxRow repeats Slot,
 * spaces the slots with a grid and registers the BoxCreator. LidClip and LeavingCurve give a box
 * its closing and leaving motion.
 */
#include "board/boxes/box_layout.h"

#include <fmt/core.h>

#include "board/boxes/box.h"
#include "board/boxes/box_effects.h"
#include "board/boxes/box_slot.h"
#include "board/boxes/hole.h"
#include "board/boxes/horizontal_grid.h"
#include "board/boxes/show_if_popup_add_box.h"
#include "board/contracts/booster_hooks.h"
#include "board/generator/box_creator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ui_particles.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_animation.h"
#include "ui/theme/lettering.h"
#include "ui/theme/particles.h"
#include "ui/theme/pictures.h"

namespace boltara {
namespace {

constexpr int kSlotCount = 4;
// Slots 0 and 1 are open from the start; 2 and 3 carry the locked badge.
constexpr int kOpenSlots = 2;
constexpr float kSlotSize = 244;
constexpr float kSlotSpacing = 258;
// Canvas units to one unit of a seat: a mark of radius 0.12 comes out with a radius of about 25.
constexpr float kSeatScale = 212;

// Offsets from the middle of the box. Every count other than 1 and 2 gets the triangle of three.
std::vector<Vec2> HolePlaces(int count) {
  if (count == 1) return {{0, 0}};
  if (count == 2) return {{-53, 0}, {53, 0}};
  return {{0, 48}, {-53, -44}, {53, -44}};
}

ParticleSettings BurstStars() {
  return {.burst = 7,
          .duration = 0.1f,
          .emitter = EmitterShape::Ring,
          .radius = 90,
          .lifetime = {0.45f, 0.7f},
          .speed = {300, 620},
          .size = {44, 76},
          .spin = {-160, 160},
          .drag = 4,
          .sizeOverLifetime = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}}};
}

ParticleSettings BurstRing() {
  return {.shape = ParticleShape::Ring,
          .burst = 1,
          .duration = 0.1f,
          .lifetime = 0.26f,
          .size = 440,
          .startColor = Rgba().WithAlpha(0.65f),
          .sizeOverLifetime = {{0, 0.55f}, {0.35f, 0.85f}, {1, 1}}};
}

ParticleSettings BurstSparks() {
  return {.shape = ParticleShape::Confetti,
          .burst = 18,
          .duration = 0.1f,
          .emitter = EmitterShape::Ring,
          .radius = 110,
          .lifetime = {0.5f, 0.8f},
          .speed = {380, 900},
          .size = {20, 34},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .gravity = 900,
          .drag = 3.5f};
}

ParticleSettings BurstGlow() {
  return {.burst = 1,
          .duration = 0.1f,
          .lifetime = 0.22f,
          .size = 420,
          .startColor = Rgba().WithAlpha(0.55f),
          .sizeOverLifetime = {{0, 0.6f}, {0.3f, 1}, {1, 0}},
          .additive = true};
}

Element CloseBurst(BoxCloseParticle& burst) {
  return Particles("master", BurstStars(), "ui/sparkle")
      .Bind(burst.master)
      .Add(Particles("glow", BurstGlow(), "ui/glow").Bind(burst.glow),
           Particles("ring", BurstRing()).Bind(burst.ring),
           Particles("spark", BurstSparks()).Bind(burst.spark));
}

// They would show through the lid when the box fades away.
void HideHoles(const Box& box) {
  for (const Ref<Hole>& hole : box.holes) hole->picture->GetNode().SetActive(false);
}

// The lid drops from above and in front; the box gives under the blow.
Tween LidClip(Node& boxNode) {
  constexpr float kDrop = 0.26f;
  const Box& box = *boxNode.Get<Box>();
  Image& cover = *box.imgBoxCover;
  Node& lid = cover.GetNode();
  lid.SetActive(true);
  // The fall, the shrinking and the fade start together. The fade takes a third of 0.26 seconds,
  // so the lid is solid for the last two thirds. At 0.26 the hit is reported and the holes vanish
  // under the lid, then the root is squashed for 0.06 and springs back for 0.22, which makes 0.54
  // seconds in all.
  return Sequence(boxNode)
      .Append(tween::LocalMoveY(lid, 0, kDrop).From(170.0f).SetEase(Ease::InCubic))
      .Join(tween::Scale(lid, 1, kDrop).From(1.3f).SetEase(Ease::InCubic))
      .Join(tween::Fade(cover, 1, kDrop / 3).From(0.0f))
      .AppendCallback([animation = box.boxAnimation] { animation->OnHit(); })
      .AppendCallback([&box] { HideHoles(box); })
      .Append(tween::Scale(*box.root, {1.1f, 0.88f, 1}, 0.06f))
      .Append(tween::Scale(*box.root, 1, 0.22f).SetEase(Ease::OutBack));
}

// Dips a little, then shoots away.
Curve LeavingCurve() { return {{{0, 0, 0, -0.5f}, {0.3f, -0.07f, 0, 0}, {1, 1, 3.4f, 0}}}; }

// Drawn over the screws, which are drawn over the rest of the canvas.
Element AboveScrews() {
  return Element("Front").Do(
      [](Node& node) { node.Add<Canvas>(kAboveFrontOrder).overrideSorting = true; });
}

// Tells what a tap leads to: the add-box popup, or an advertisement at once.
Element UnlockIcon(const char* picture, bool withPopup) {
  return Icon(picture, 104)
      .At(anchor::kCenter, {0, 34})
      .Pulse(0.06f, 1.8f)
      .Do([withPopup](Node& node) {
        // LockedBadge puts two icons on the same spot with opposite values of isShow, so the rule
        // leaves just one of them active.
        auto& rule = node.Add<Diversity_ShowIfShowPopupAddBox>();
        rule.container = node;
        rule.isShow = withPopup;
      });
}

Element LockedBadge() {
  return Picture("board/slot_locked")
      .Name("btnUnlock")
      .BlockTouches()
      .Add(UnlockIcon("icon/ad", false), UnlockIcon("icon/plus", true),
           Label("Unlock").At(anchor::kCenter, {0, -52}));
}

Element Slot(int index) {
  return Widget<BoxSlot>(fmt::format("BoxSlot{}", index), [index](BoxSlot& slot) {
    constexpr Vec2 kBehindBox{0, -6};
    // Set before the tree below is made, because the badge's Hidden reads it.
    slot.isSlotAds = index >= kOpenSlots;
    // The pictures hang under the container. BoxSlot hides and slides that node, while the grid
    // places the slot's own node, so the intro doesn't disturb the spacing.
    return Stack(Vec2(kSlotSize), Element("container")
                                      .Bind(slot.container)
                                      .Add(Picture("board/slot").At(anchor::kCenter, kBehindBox),
                                           LockedBadge()
                                               .At(anchor::kCenter, kBehindBox)
                                               .Hidden(!slot.isSlotAds)
                                               .Bind(slot.containerAds)));
  });
}

}  // namespace

Element DovezSeat() {
  return Element("dovezRoot").Do([](Node& node) {
    // Turns the seat's y axis towards the player, so scaling a seat in y, as Hole::ScaleDownY
    // does, changes a screw's height and not its outline.
    node.SetLocalRotation(AngleAxis(-90, kRight));
    node.SetLocalScale(kSeatScale);
  });
}

Element HoleElement(DovezState state) {
  return Element("Hole").Do([state](Node& node) {
    Hole& hole = node.Add<Hole>(state);
    if (state != DovezState::Box) {
      // Neither picture nor mark is bound here, so Hole's methods for showing them return at once
      // in the temporary row.
      Element().Add(Picture("board/hole_temp"), DovezSeat().Bind(hole.dovezRoot)).ApplyTo(node);
      return;
    }
    Element()
        .Add(Picture("board/hole").Bind(hole.picture), DovezSeat().Name("mark").Do([&](Node& seat) {
          // Starts without a mesh and switched off; Hole::ShowMark supplies mesh and colour when
          // it switches it on.
          hole.mark = seat.Add<MeshRenderer>(nullptr, Material::Unlit(), Rgba{});
          hole.mark->SetEnabled(false);
        }),
             DovezSeat().Bind(hole.dovezRoot))
        .ApplyTo(node);
  });
}

void BuildBox(Node& node, int holeCount) {
  Box& box = node.Add<Box>();
  box.clipAppear = {"box_appear"};
  box.curveDisappearing = LeavingCurve();
  box.boxAnimation = node.Add<BoxAnimation>();
  box.boxAnimation->clipClosed = {"box_close"};
  // LidClip dereferences the lid and the root, which are bound further down, so it must not run
  // before the tree is applied.
  box.boxAnimation->closeBoxAnim = node.Add<TweenAnimation>("Close", LidClip);

  const auto hole = [&box](Vec2 place) {
    return HoleElement(DovezState::Box).At(anchor::kCenter, place).Bind(box.holes);
  };
  // The holes and the lid are children of the root and are squashed with it by the clip. The burst
  // is the root's sibling, so it keeps its shape.
  Element()
      .Add(Picture("board/box/white")
               .Name("root")
               .Alpha(1)
               .Bind(box.root)
               .Bind(box.rootGroup)
               .Bind(box.imgBoxDown)
               .Add(ForEach(HolePlaces(holeCount), hole),
                    AboveScrews().Add(Picture("board/lid/white").Hidden().Bind(box.imgBoxCover))),
           AboveScrews().Add(Widget<BoxCloseParticle>("vfxClose", CloseBurst).Bind(box.vfxClose)))
      .ApplyTo(node);

  if (auto* visuals = IBoosterVisuals::TryGet()) box.magnet = visuals->CreateMagnet(node);
}

Element BoxRow() {
  // Its clear picture keeps touches from the screws behind the boxes.
  return SolidColor(palette::kClear)
      .Name("BoxRow")
      .Size(kSlotCount * kSlotSpacing, kSlotSize)
      .BlockTouches()
      .Add(Repeat(kSlotCount, Slot))
      .Do([](Node& node) {
        // Needs the slots as children already. The four of them land at x = -387, -129, 129 and
        // 387.
        node.Add<HorizontalGrid>(kSlotSpacing).RepositionNow();
        Services::Set<IBoxCreatorService>(node.Add<BoxCreator>()).clipWoosh = {"box_woosh"};
      });
}

}  // namespace boltara
