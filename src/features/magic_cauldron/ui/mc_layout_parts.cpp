/*
 * Builds the cauldron's small scene graphs as element trees for the popup to mount. The pot
 * carries its own animation: its moving nodes sit under a child called Rig, two clips move them by
 * path, and a table of skins tints the liquid and the bubbles alike. Paths, clip names and skin
 * names are plain strings, so a node renamed in the tree must be renamed in the paths too.
 */
#include "features/magic_cauldron/ui/mc_layout_parts.h"

#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/magic_cauldron/ui/mc_popups.h"
#include "ui/theme/theme.h"

namespace boltara::MagicCauldron {
namespace {

constexpr Vec2 kPotSize{256, 256};
constexpr const char* kLiquid = "Rig/Liquid";
constexpr const char* kBubbles[] = {"Rig/Bubble1", "Rig/Bubble2", "Rig/Bubble3"};

struct PotSkin {
  const char* name;
  Rgba liquid;
};
// By the stage's colour count: more colours, a rarer brew.
constexpr PotSkin kPotSkins[] = {{"Pot_03", Rgba::Hex(0x5fd44a)},
                                 {"Pot_04", Rgba::Hex(0xa45cf0)},
                                 {"Pot_05", Rgba::Hex(0xff9a1f)},
                                 {"Pot_06", Rgba::Hex(0x3d8df0)},
                                 {"Pot_07", Rgba::Hex(0xff6fb5)}};

// The bubbles take turns, starting at 0, 0.5 and 1 s, and each climbs 60 units while it fades out
// over 0.9 s. The liquid's stretch is back at 1 when the clip loops at 1.6 s, so it does not jump
// at the seam.
Clip Bubbling() {
  Clip clip =
      Clip("idle_Pot_01").Stretch(kLiquid, {{0, {1, 1}}, {0.8f, {1.04f, 0.9f}}, {1.6f, {1, 1}}});
  for (int i = 0; i < 3; ++i) {
    const float start = 0.5f * static_cast<float>(i);
    clip.Show(kBubbles[i], {{0, false}, {start, true}, {start + 0.9f, false}})
        .Move(kBubbles[i], {{start, {0, 0}}, {start + 0.9f, {0, 60}}})
        .Fade(kBubbles[i], {{start, 1}, {start + 0.9f, 0}});
  }
  return clip.Lasting(1.6f).Looping();
}

Clip Cooking() {
  Clip clip =
      Clip("idle_Pot_02")
          .Turn("Rig", {{0, 0}, {0.1f, -4}, {0.2f, 4}, {0.3f, -4}, {0.4f, 4}, {0.6f, 0}})
          .Stretch("Rig", {{0, {1, 1}}, {0.3f, {1.08f, 0.92f}}, {0.6f, {1, 1}, Ease::OutBack}})
          .Stretch(kLiquid, {{0, {1, 1}}, {0.3f, {1.15f, 1.5f}}, {0.9f, {1, 1}}});
  // The bubbles start 0.1 s apart but all end at 0.9 s, so the later ones rise faster. i - 1 fans
  // them out sideways by -30, 0 and 30 units.
  for (int i = 0; i < 3; ++i) {
    const float start = 0.1f * static_cast<float>(i);
    clip.Show(kBubbles[i], {{0, true}, {0.9f, false}})
        .Move(kBubbles[i], {{start, {0, 0}}, {0.9f, {static_cast<float>(i - 1) * 30, 120}}})
        .Scale(kBubbles[i], {{start, 0.6f}, {0.9f, 1.6f}});
  }
  return clip;
}

}  // namespace

Element PotGraphic(float scale) {
  return Element("Pot")
      .Size(kPotSize.x, kPotSize.y)
      .Scale(scale)
      .Add(
          Element("Rig")
              .Size(kPotSize.x, kPotSize.y)
              .Pivot({0.5f, 0.1f})
              .Add(Icon("particle/dot", 34).Name("Bubble1").At(anchor::kTop, {-40, -70}).Hidden(),
                   Icon("particle/dot", 26).Name("Bubble2").At(anchor::kTop, {14, -80}).Hidden(),
                   Icon("particle/dot", 30).Name("Bubble3").At(anchor::kTop, {50, -66}).Hidden(),
                   Picture("magic_cauldron/pot_body").Name("Body"),
                   Picture("magic_cauldron/pot_liquid").Name("Liquid").At(anchor::kTop, {0, -108})))
      .Finally([](Node& node) {
        ClipPlayer& player = node.Add<ClipPlayer>();
        player.Add(Bubbling()).Add(Cooking());
        for (const PotSkin& skin : kPotSkins) {
          Skin look(skin.name);
          look.Tint(kLiquid, skin.liquid);
          for (const char* bubble : kBubbles) look.Tint(bubble, skin.liquid);
          player.Add(look);
        }
        // A default look, until DressPot picks the stage's own.
        player.SetSkin(kPotSkins[0].name);
        player.playOnEnable = true;
      });
}

// The cream inset of 3 on each side leaves a core of 4 by 26 in the 10 by 32 ink mark.
Element ProgressLine() {
  return Stack(Vec2(10, 32), Rounded(palette::kInk, 5).Stretch(),
               Rounded(palette::kCream, 3).Stretch({.left = 3, .right = 3, .top = 3, .bottom = 3}))
      .Name("line");
}

Element CauldronTimer() {
  return TimerPill().Set<Text>([](Text& time) { time.GetNode().Add<UIMagicCauldronTimer>(); });
}

}  // namespace boltara::MagicCauldron
