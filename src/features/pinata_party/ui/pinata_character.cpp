/*
 * Builds the pinata from pictures and gives its ClipPlayer the clips for dropping in, idling and
 * bursting, plus a dress for each skin. Clips and skins find the pictures by node path, so a node
 * renamed in the tree must be renamed in the path constants too. PinataSkin then chooses the skin
 * and the rope on such a player.
 */
#include "features/pinata_party/ui/pinata_character.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "ui/theme/theme.h"

namespace boltara::PinataParty {
namespace {

constexpr Vec2 kSize{380, 520};
// Scaling also goes round this point, so a smaller pinata still hangs from the same spot.
constexpr Vec2 kPivotTop{0.5f, 1};

// The whole pinata swings from the top of its rope.
constexpr const char* kRig = "";
constexpr const char* kBody = "Body";
// The head, tail and legs are children of the body, so they follow its stretching while turning on
// their own.
constexpr const char* kHead = "Body/Head";
constexpr const char* kTail = "Body/Tail";
constexpr const char* kLegFront = "Body/LegFront";
constexpr const char* kLegBack = "Body/LegBack";
constexpr const char* kBurst = "Burst";

// It drops in on its rope, overshoots and settles with a wobble.
Clip Appear() {
  // The rig passes its resting place by 30 at 0.35 s and is still at 0.7 s. The body is flattest
  // at 0.38 s, just after the lowest point, so the squash reads as the rope's jerk.
  return Clip(pinata_clip::Apear)
      .Move(kRig,
            {{0, {0, 420}}, {0.35f, {0, -30}, Ease::InQuad}, {0.55f, {0, 12}}, {0.7f, {0, 0}}})
      .Turn(kRig, {{0, 0}, {0.35f, 10}, {0.5f, -8}, {0.62f, 4}, {0.7f, 0}})
      .Stretch(kBody, {{0.3f, {1, 1}}, {0.38f, {1.12f, 0.88f}}, {0.55f, {1, 1}, Ease::OutBack}})
      .Fade(kRig, {{0, 0}, {0.12f, 1}});
}

// Swinging gently, nodding its head, swishing its tail.
Clip Idle() {
  // Each track begins and ends at 0, the last key being at 3.2 s, so the loop repeats without a
  // jump.
  return Clip(pinata_clip::Idle)
      .Turn(kRig, {{0, 0}, {0.8f, 5}, {1.6f, 0}, {2.4f, -5}, {3.2f, 0}})
      .Turn(kHead, {{0, 0}, {0.6f, 6}, {1.2f, 0}, {2.2f, -4}, {3.2f, 0}})
      .Turn(kTail, {{0, 0}, {0.4f, 14}, {0.8f, -10}, {1.2f, 0}, {3.2f, 0}})
      .Turn(kLegFront, {{0, 0}, {1.6f, 6}, {3.2f, 0}})
      .Turn(kLegBack, {{0, 0}, {1.6f, -6}, {3.2f, 0}})
      .Looping();
}

// The blow: a shudder, then it bursts into candies and is gone.
Clip Broken() {
  // The burst appears at 0.26 s, while the body is still fading until 0.4 s, so there is no empty
  // moment between them. It is hidden again at time 0, which lets the clip start over cleanly.
  return Clip(pinata_clip::Broken)
      .Turn(kRig, {{0, 0}, {0.06f, -14}, {0.12f, 12}, {0.18f, -8}, {0.24f, 0}})
      .Stretch(kBody, {{0, {1, 1}}, {0.24f, {0.92f, 1.1f}}, {0.34f, {1.3f, 1.25f}, Ease::OutQuad}})
      .Fade(kBody, {{0.24f, 1}, {0.4f, 0}})
      .Fade(pinata_clip::kRopeSlot, {{0.24f, 1}, {0.5f, 0}})
      .Show(kBurst, {{0, false}, {0.26f, true}})
      .Scale(kBurst, {{0.26f, 0.3f}, {0.6f, 1.3f, Ease::OutBack}})
      .Fade(kBurst, {{0.26f, 1}, {0.7f, 1}, {1.1f, 0}});
}

// The index counts from 0 and the pictures from 1: index 0 uses body_01. Both legs share one
// picture. The index is not checked here, so it must lie within the skins.
Skin Dress(int index) {
  const std::string part = fmt::format("{:02}", index + 1);
  return Skin(pinata_clip::skins[index])
      .Picture(kBody, "pinata_party/body_" + part)
      .Picture(kHead, "pinata_party/head_" + part)
      .Picture(kTail, "pinata_party/tail_" + part)
      .Picture(kLegFront, "pinata_party/leg_" + part)
      .Picture(kLegBack, "pinata_party/leg_" + part);
}

// The pivots sit at the joints, near the top of the legs and the lower left of the head, so
// turning a part swings it from where it is attached.
Element Body() {
  return Picture("pinata_party/body_01")
      .Name("Body")
      .At(anchor::kTop, {0, -250})
      .Add(Picture("pinata_party/tail_01")
               .Name("Tail")
               .Pivot({0.5f, 0.95f})
               .At(anchor::kLeft, {8, 14}),
           Picture("pinata_party/leg_01")
               .Name("LegBack")
               .Pivot({0.5f, 0.95f})
               .At(anchor::kBottomLeft, {62, 18}),
           Picture("pinata_party/leg_01")
               .Name("LegFront")
               .Pivot({0.5f, 0.95f})
               .At(anchor::kBottomRight, {-62, 18}),
           Picture("pinata_party/head_01")
               .Name("Head")
               .Pivot({0.2f, 0.1f})
               .At(anchor::kTopRight, {-64, -18}));
}

}  // namespace

// An index out of range takes the nearest skin: -1 gives Skin_01 and 7 gives Skin_03.
const char* SkinOfPinata(int pId) {
  return pinata_clip::skins[std::clamp(pId, 0, static_cast<int>(pinata_clip::skins.size()) - 1)];
}

std::string PinataIcon(int pId) {
  // The index is clamped before 1 is added, so 7 becomes 2 and the picture is icon_03.
  return fmt::format("pinata_party/icon_{:02}",
                     std::clamp(pId, 0, static_cast<int>(pinata_clip::skins.size()) - 1) + 1);
}

// Looks for the player on first use and keeps it. The result may be null, so both callers check
// it.
ClipPlayer* PinataSkin::Skeleton() {
  if (!skeletonGraphic) {
    if (ClipPlayer* own = GetNode().Get<ClipPlayer>()) skeletonGraphic = *own;
  }
  return skeletonGraphic.Get();
}

void PinataSkin::OnEnable() {
  // With the default names this replaces the long rope that PinataCharacter attaches.
  if (ClipPlayer* skeleton = Skeleton()) skeleton->SetAttachment(slotName, attachmentName);
}

void PinataSkin::SetSkinPinata(int pId) {
  if (ClipPlayer* skeleton = Skeleton()) skeleton->SetSkin(SkinOfPinata(pId));
}

Element PinataCharacter(float scale) {
  return Element("PinataCharacter")
      .Size(kSize.x, kSize.y)
      .Pivot(kPivotTop)
      .Scale(scale)
      .Add(Element(pinata_clip::kRopeSlot)
               .Stretch()
               .Add(Picture("pinata_party/rope_long")
                        .Name(pinata_clip::kLongRope)
                        .At(anchor::kTop, {0, -130}),
                    Picture("pinata_party/rope_short")
                        .Name(pinata_clip::kShortRope)
                        .At(anchor::kTop, {0, -120})),
           Body(),
           Picture("pinata_party/burst", {.width = 420})
               .Name("Burst")
               .Hidden()
               .At(anchor::kTop, {0, -300}))
      .Finally([](Node& node) {
        ClipPlayer& player = node.Add<ClipPlayer>().Add(Idle()).Add(Appear()).Add(Broken());
        // The dresses come from the same array as SkinOfPinata, so each name it returns has a skin
        // here.
        for (int i = 0; i < static_cast<int>(pinata_clip::skins.size()); ++i) player.Add(Dress(i));
        player.playOnEnable = true;
        player.SetAttachment(pinata_clip::kRopeSlot, pinata_clip::kLongRope);
      });
}

}  // namespace boltara::PinataParty
