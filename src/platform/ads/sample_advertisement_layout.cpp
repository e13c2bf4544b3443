/*
 * Lays out the sample full-screen advertisement and the sample banner from the overlay helpers.
 * Build fills the component's own node with the cover, the picture group, the texts and the
 * buttons, and goes on to BuildRewardBar only when there is a reward listener. OpenSampleBanner
 * needs no component: it builds a strip inside a lambda and ties the tap to the banner's root.
 */
#include "platform/ads/sample_advertisement.h"
#include "platform/overlay/overlay.h"

namespace boltara {

using namespace overlay;

namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Rgba kSunlight = Rgba::Hex(0xffe27a);
constexpr Rgba kPale = Rgba::Hex(0xe4fbff);

// The label takes its font size from the tag: a tag 72 high gets letters of 36, in a box as large
// as the tag and raised by 3.
void AddTag(Node& parent, std::string text, const Place& place) {
  Node& tag = AddPicture(parent, "ui/tag_orange", place).GetNode();
  AddHeading(tag, std::move(text), place.size.y * 0.5f, {place.size, {0, 3}});
}

void AddTool(Node& parent, Sprite tool, Vec2 offset, float degrees) {
  Node& card = AddPicture(parent, "ui/square_cream", {{210, 220}, offset}).GetNode();
  // The turn is about the forward axis, and the tool is a child of the card, so both tilt
  // together.
  card.SetLocalRotation(AngleAxis(degrees, kForward));
  AddPicture(card, std::move(tool), {{150, 150}, {0, 8}});
}

}  // namespace

void SampleAdvertisement::Build() {
  Node& root = GetNode();
  CoverGame(root, Rgba::Hex(0x22b8d8), Rgba::Hex(0x1c4fb8));

  Node& hero = AddNode(root, "hero", {.offset = {0, 110}});
  _rays = AddPicture(hero, "ui/rays", {{1000, 1000}}, Rgba().WithAlpha(0.45f)).GetNode();
  AddPicture(hero, "ui/glow", {{820, 820}}, kSunlight);
  AddPicture(hero, "icon/gift", {{440, 440}, {0, 20}});
  AddTool(hero, "booster/drill", {-350, 150}, 12);
  AddTool(hero, "booster/hammer", {350, 150}, -12);
  AddTool(hero, "booster/magnet", {-310, -190}, -8);
  AddTool(hero, "booster/broom", {310, -190}, 8);

  AddHeading(root, "Your ad here!", 118, {{960, 160}, {0, 590}});
  AddHeading(root, "Sample advertisement", 62, {{960, 90}, {0, -330}});
  AddText(root, "It sells nothing and leads nowhere.", 42, {{960, 64}, {0, -412}}).color = kPale;
  AddButton(root, "btnLearnMore", "ui/button_green", "Learn more", {{560, 170}, {0, -570}})
      .onClick.Subscribe(*this, _listeners.onClick);

  AddTag(root, "SAMPLE AD", {{290, 72}, {195, -130}, kTopLeft});
  AddButton(root, "btnClose", "ui/close", "", {{124, 130}, {-104, -130}, kTopRight})
      .onClick.Subscribe(*this, &SampleAdvertisement::Close);
  // Without a reward listener Build leaves _fill and _status unset.
  if (_listeners.onReward) BuildRewardBar();
}

void SampleAdvertisement::BuildRewardBar() {
  Node& track =
      AddPicture(GetNode(), "ui/progress_track", {{760, 80}, {0, 160}, kBottom}).GetNode();
  // At 740 by 60 in a track of 760 by 80, the fill leaves a rim of 10 on each side.
  _fill = AddNode(track, "fill", {{740, 60}}).Add<SlicedFilledImage>("ui/progress_fill_green");
  _status = AddHeading(track, "", 42, {{700, 80}});
  ShowProgress();
}

Node& OpenSampleBanner(Action onTap) {
  // The lambda borrows onTap and moves it out, so it must run once, before this function returns.
  return Open("Banner", kBannerOrder, [&](Node& root) {
    Node& strip = AddNode(root, "strip", {{0, kSampleBannerHeight}, {0, kSampleBannerHeight / 2}});
    // The anchors span the parent's full width, which is why the strip's own width is 0.
    strip.UiRect().SetAnchors({0, 0}, {1, 0});
    AddBackdrop(strip, Rgba::Hex(0x241a56), Rgba::Hex(0x140c3c));
    AddPicture(strip, "icon/gift", {{104, 104}, {-450, 0}});
    AddHeading(strip, "Your ad here!", 48, {{520, 62}, {-110, 24}}).format.align = TextAlign::Left;
    Text& note = AddText(strip, "Sample banner. It sells nothing.", 32, {{520, 44}, {-110, -32}});
    note.format.align = TextAlign::Left;
    note.color = Rgba::Hex(0xd3ccff);
    AddButton(strip, "btnExpand", "ui/button_blue", "Look", {{230, 120}, {390, 0}})
        .onClick.Subscribe(root, std::move(onTap));
  });
}

}  // namespace boltara
