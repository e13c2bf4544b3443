#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "ui/theme/containers.h"
#include "ui/theme/element.h"
#include "ui/theme/palette.h"

// Pictures, and the surfaces that things lie on. None takes touches unless it is told to.
namespace boltara {

// With one side given the other follows the sprite's shape; with none it has its natural size.
struct PictureOptions {
  float width = 0;
  float height = 0;
};

// A sprite that keeps its shape.
Element Picture(Sprite sprite, const PictureOptions& options = {});
// The same within a square. The sprite may be empty, to be set later.
Element Icon(Sprite sprite, float side);
// A sprite that stretches to any size, by its nine slices if it has them.
Element Plate(Sprite sprite, float borderScale = 1);
// Plain shapes.
Element SolidColor(Rgba color);
Element Gradient(Rgba top, Rgba bottom);
Element Rounded(Rgba color, float radius = 36);
Element Disc(Rgba color, float diameter);
// The background of a whole screen: a gradient with a faint pattern of screws.
Element Wallpaper(Rgba top, Rgba bottom);
// A thin line across a column.
Element Divider();

struct GlowOptions {
  float size = 580;
  Rgba color = palette::kGlow;
  bool sparkles = true;
};

// Light with slowly turning rays. It takes no room, and reaches out from its centre.
Element Rays(const GlowOptions& options = {});
// The subject before such light.
Element Glow(const Element& subject, const GlowOptions& options = {});
// A gleam crosses the plate of a button or card now and then.
Element Gleaming(Element plate);
// It springs up from nothing whenever it is shown, after so many seconds.
Element PopIn(Element element, float delay = 0);
// A twinkling star.
Element Sparkle(float size = 64, float period = 1.6f);

struct SurfaceOptions {
  Tone tone = Tone::Cream;
  float gap = 16;
  Padding padding = Padding::All(28);
  Axis direction = kAxisY;
  ChildAlignment align = ChildAlignment::MiddleCenter;
};

namespace detail {

Element SurfaceOf(Sprite sprite, const SurfaceOptions& options, float lip = 0);
Element EmptyCard(const SurfaceOptions& options);

}  // namespace detail

// Surfaces are columns (or rows) on a picture, and as large as their content unless given a size.
template <class... Children>
Element Surface(Sprite sprite, const SurfaceOptions& options, const Children&... children) {
  return detail::SurfaceOf(std::move(sprite), options).Add(children...);
}

// A raised tile, in any tone.
template <class... Children>
Element Card(const SurfaceOptions& options, const Children&... children) {
  return detail::EmptyCard(options).Add(children...);
}

// A hollow in a cream panel, and one in a coloured background.
template <class... Children>
Element Well(const SurfaceOptions& options, const Children&... children) {
  return Surface("ui/well", options, children...);
}

template <class... Children>
Element DarkWell(const SurfaceOptions& options, const Children&... children) {
  return Surface("ui/well_dark", options, children...);
}

// The cream sheet of a dialog.
template <class... Children>
Element Panel(const SurfaceOptions& options, const Children&... children) {
  return Surface("ui/panel", options, children...);
}

// A speech bubble; its tail, which points down, is the part "arrow".
Element BubbleTail();

template <class... Children>
Element Bubble(const SurfaceOptions& options, const Children&... children) {
  return Surface("ui/bubble", options, children..., BubbleTail());
}

}  // namespace boltara
