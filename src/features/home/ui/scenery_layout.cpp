#include "engine/core/time.h"
#include "features/home/ui/menu_layout.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

constexpr Rgba kHighSky = Rgba::Hex(0x3fa9ff);
constexpr Rgba kLowSky = Rgba::Hex(0xc4f0ff);
// The sky is of one colour so far down, which hides the veil on any screen.
constexpr float kHighSkyDepth = 420;
constexpr float kHorizon = 900;
// The balloon floats in the open sky between the left column of buttons and the level path's
// stops, behind neither.
constexpr float kBalloonWidth = 96;
constexpr Vec2 kBalloonPlace{-266, 60};

// Carries its node to the right across its parent, and in again from the left.
class Drift final : public Component {
 public:
  explicit Drift(float speed) : _speed(speed) {}

 protected:
  void OnUpdate() override {
    RectTransform& rect = GetNode().UiRect();
    const float reach = (GetNode().Parent()->UiRect().Size().x + rect.Size().x) / 2;
    Vec2 place = rect.AnchoredPosition() + Vec2(_speed * Time::Delta(), 0);
    if (place.x > reach) place.x = -reach;
    rect.SetAnchoredPosition(place);
  }

 private:
  float _speed;
};

// The height is a fraction of the sky's. Small clouds are far away, so slow and pale.
Element Cloud(Sprite sprite, float width, float x, float height) {
  return Picture(std::move(sprite), {.width = width})
      .Tint(palette::kWhite.WithAlpha(Clamp01(0.45f + width / 600)))
      .At({0.5f, height}, {x, 0})
      .With<Drift>(width / 22);
}

Element Sky() {
  return Overlay(
      SolidColor(kHighSky).Height(kHighSkyDepth).StretchX().Dock(anchor::kTop),
      Gradient(kHighSky, kLowSky).Stretch({.top = kHighSkyDepth, .bottom = kHorizon}),
      Overlay(Cloud("home/cloud_low", 210, -470, 0.98f), Cloud("home/cloud_low", 250, 380, 0.42f),
              Cloud("home/cloud_tall", 170, -520, 0.3f),
              Picture("home/balloon", {.width = kBalloonWidth})
                  .At({0.5f, 0.5f}, kBalloonPlace)
                  .Bob(22, 7),
              Cloud("home/cloud_tall", 280, 250, 0.95f), Cloud("home/cloud_tall", 320, 400, 0.66f))
          .Stretch({.top = kHighSkyDepth, .bottom = kHorizon}));
}

// It reaches down only as far as the next one leaves it in sight.
Element Hill(Sprite sprite, float top, float bottom) {
  return Plate(std::move(sprite))
      .Height(top - bottom)
      .StretchX()
      .Dock(anchor::kBottom, {0, bottom});
}

// Its foot is at that place, from the middle of the screen's lower edge.
Element Standing(Sprite sprite, float width, Vec2 foot) {
  return Picture(std::move(sprite), {.width = width})
      .Pivot(anchor::kBottom)
      .At(anchor::kBottom, foot);
}

Element Tree(Sprite sprite, float width, Vec2 foot) {
  return Standing(std::move(sprite), width, foot).Sway(1.5f, 2.5f + width / 100);
}

Element Windmill(Vec2 foot) {
  return Standing("home/windmill", 130, foot)
      .Add(Picture("home/sails", {.width = 220}).At(anchor::kTop, {0, -48}).Spin(14));
}

Element Land() {
  return Overlay(
      Hill("home/mountains", 1250, 880), Hill("home/hill_far", 1090, 700),
      Tree("home/pine", 64, {-470, 1010}), Tree("home/pine", 50, {-410, 1030}),
      Tree("home/tree", 76, {-230, 990}), Windmill({350, 965}), Tree("home/pine", 60, {490, 985}),
      Hill("home/hill_middle", 930, 480), Standing("home/cottage", 270, {-350, 745}),
      Tree("home/pine", 104, {-505, 750}), Tree("home/tree", 130, {300, 790}),
      Tree("home/tree", 200, {440, 715}), Hill("home/hill_near", 700, 0),
      Standing("home/fence", 250, {-400, 575}), Standing("home/bush", 210, {455, 555}),
      Standing("home/bush", 250, {-480, 185}), Standing("home/flowers", 110, {-400, 430}),
      Standing("home/flowers", 90, {250, 590}), Standing("home/flowers", 130, {430, 270}));
}

}  // namespace

Element Scenery() { return Overlay(Sky(), Land()).Name("Scenery"); }

// Long enough that a stop going up into it fades away, rather than ending at a line.
Element SkyVeil() {
  constexpr float kFade = 300;
  return SolidColor(kHighSky)
      .Height(kTopBarHeight - 110)
      .StretchX()
      .Dock(anchor::kTop)
      .Add(Gradient(kHighSky, kHighSky.WithAlpha(0))
               .Height(kFade)
               .StretchX()
               .Dock(anchor::kBottom, {0, -kFade}));
}

}  // namespace boltara
