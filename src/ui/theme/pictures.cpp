/*
 * Makes pictures, plain shapes, light effects and the surfaces that content lies on. Nearly all of
 * them start from Drawn, and then Picture keeps the sprite's shape while Plate lets it stretch.
 * Surfaces put a Plate on the same node that lays out their children, so the picture takes the
 * size of the content.
 */
#include "ui/theme/pictures.h"

#include <utility>

#include "engine/canvas/image.h"
#include "engine/canvas/shine.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_animation.h"
#include "ui/widgets/shiny_effect_player.h"
#include "ui/widgets/small_effects.h"

namespace boltara {
namespace {

// Of ui/rounded.
constexpr float kRoundedRadius = 36;
constexpr float kCardLip = 14;
// The room that a glow asks for around its subject.
constexpr float kGlowMargin = 56;

// Turning raycastTarget off lets touches pass through a picture to what lies behind it.
Element Drawn(Sprite sprite, Rgba tint = {}) {
  return Element("picture").Do(
      [=](Node& node) { node.Add<Image>(sprite, tint).raycastTarget = false; });
}

// A width of 200 alone turns a natural size of 100 by 50 into 200 by 100. With both sides given
// the result is exactly that box, whatever the sprite's shape. A natural side of zero is never
// divided by.
Vec2 PictureSize(Vec2 natural, const PictureOptions& options) {
  if (options.width > 0 && options.height > 0) return {options.width, options.height};
  if (options.width > 0 && natural.x > 0) return natural * (options.width / natural.x);
  if (options.height > 0 && natural.y > 0) return natural * (options.height / natural.y);
  return natural;
}

// Places and sizes are fractions of the light's size: at 580 the first star is 63.8 units, at
// (-208.8, 116) from the centre. The differing periods keep the stars from twinkling in step.
Elements SparklesAround(float size) {
  return {Sparkle(size * 0.11f, 1.7f).At(anchor::kCenter, Vec2(-0.36f, 0.2f) * size),
          Sparkle(size * 0.08f, 1.3f).At(anchor::kCenter, Vec2(0.37f, 0.26f) * size),
          Sparkle(size * 0.07f, 2.1f).At(anchor::kCenter, Vec2(-0.32f, -0.24f) * size)};
}

}  // namespace

Element Picture(Sprite sprite, const PictureOptions& options) {
  return Drawn(sprite).Do([=](Node& node) {
    node.Get<Image>()->preserveAspect = true;
    // An empty sprite counts as having no natural size. Icon gives both sides, so it keeps its
    // room until a sprite is set.
    node.UiRect().SetSizeDelta(PictureSize(sprite.IsEmpty() ? Vec2() : sprite.Size(), options));
  });
}

Element Icon(Sprite sprite, float side) {
  return Picture(std::move(sprite), {.width = side, .height = side}).Name("icon");
}

Element Plate(Sprite sprite, float borderScale) {
  return Drawn(sprite).Name("plate").Do([=](Node& node) {
    node.Get<Image>()->borderScale = borderScale;
    // The starting size is the sprite's own, scaled like its borders; an empty sprite leaves the
    // rect alone.
    if (!sprite.IsEmpty()) node.UiRect().SetSizeDelta(sprite.Size() * borderScale);
  });
}

Element SolidColor(Rgba color) { return Drawn({}, color); }

Element Gradient(Rgba top, Rgba bottom) {
  return SolidColor(top).Set<Image>([=](Image& image) { image.bottomColor = bottom; });
}

Element Wallpaper(Rgba top, Rgba bottom) {
  const auto tile = [](Image& image) { image.type = ImageType::Tiled; };
  return Gradient(top, bottom).Stretch().Add(Plate("ui/pattern").Stretch().Set<Image>(tile));
}

Element Rounded(Rgba color, float radius) {
  // Scaling the borders scales the corners: Divider's radius of 3 gives 3 / 36, a twelfth.
  return Plate("ui/rounded", radius / kRoundedRadius).Tint(color);
}

Element Disc(Rgba color, float diameter) { return Drawn("ui/circle", color).Size(diameter); }

Element Divider() { return Rounded(palette::kSand, 3).Height(6).FillWidth(); }

Element Rays(const GlowOptions& options) {
  const Rgba rayColor = Lerp(options.color, palette::kWhite, 0.82f);
  return Stack({}, Drawn("ui/glow", options.color).Size(options.size * 1.08f),
               Drawn("ui/rays", rayColor).Size(options.size).Spin(),
               options.sparkles ? SparklesAround(options.size) : Elements())
      .Name("rays")
      .At(anchor::kCenter);
}

Element Glow(const Element& subject, const GlowOptions& options) {
  return Column({.padding = Padding::All(kGlowMargin)}, Rays(options), subject).Name("Glow");
}

Element Gleaming(Element plate) { return plate.With<Shine>().With<ShinyEffectPlayer>(); }

Element PopIn(Element element, float delay) {
  constexpr const char* kId = "popIn";
  // The scale is zeroed here, not once at build time, so that each start of the tween begins from
  // nothing. OutBack overshoots full size before it settles.
  const auto spring = [delay](Node& node) {
    node.SetLocalScale({0, 0, 1});
    return tween::Scale(node, 1, 0.35f).SetDelay(delay).SetEase(Ease::OutBack);
  };
  // The tween is registered and played by the same id; the two must match.
  return element.With<TweenAnimation>(kId, spring).Do([](Node& node) {
    node.Add<PlayTweenOnEnable>().tweenId = kId;
  });
}

Element Sparkle(float size, float period) {
  return Drawn("ui/sparkle").Size(size).Pulse(-0.7f, period);
}

Element detail::SurfaceOf(Sprite sprite, const SurfaceOptions& options, float lip) {
  Padding padding = options.padding;
  // The lip is the art's lower edge, so extra padding keeps content off it: a Card with the
  // default 28 gets 42 at the bottom.
  padding.bottom += lip;
  // ApplyTo puts the image on the layout node itself; as a child it would take a place among the
  // content.
  return Line(options.direction, {.gap = options.gap, .padding = padding, .align = options.align})
      .Name("Surface")
      .Do([plate = Plate(std::move(sprite))](Node& node) { plate.ApplyTo(node); });
}

Element detail::EmptyCard(const SurfaceOptions& options) {
  return SurfaceOf(Toned("card", options.tone), options, kCardLip).Name("Card");
}

Element BubbleTail() {
  return Picture("ui/bubble_arrow").Name("arrow").At(anchor::kBottom, {0, -5});
}

}  // namespace boltara
