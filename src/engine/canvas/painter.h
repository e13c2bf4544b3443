#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas_vertex.h"
#include "engine/core/math.h"

namespace boltara {

class Font;
class PicturesAhead;
class Shine;
class Sprite;
class SpriteSource;
struct Glyph;
struct VisibleGraphic;

// Bottom left, top left, top right, bottom right.
using QuadCorners = std::array<Vec2, 4>;

QuadCorners CornersOf(Rect rect);

// Screen pixels to a unit of a space that this matrix takes to the screen.
float PixelScaleOf(const Mat4& toScreen);

// Inside out when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// How a quad turns its texels into colour.
struct Brush {
  Rgba color;
  // With a gain the texel only gives a shape: its alpha times the gain, plus the bias.
  float gain = 0, bias = 0;
  // Adds light instead of covering.
  bool additive = false;
};

// Takes a graphic's quads in its node's space, and adds them to the frame's vertices on the screen:
// faded, greyed, shone on and clipped.
class Painter {
 public:
  Painter(const VisibleGraphic& visible, std::vector<CanvasVertex>& vertices);

  const Rect& LocalRect() const;
  // Screen pixels to a unit of the node's space.
  float PixelScale() const;

  // A picture's place in the atlas, sharp enough to be drawn `scale` times its natural size.
  // Without a picture it is a solid texel; for a missing one there is nothing.
  std::optional<AtlasRegion> Fetch(SpriteSource* source, float scale) const;
  std::optional<AtlasRegion> Fetch(const Sprite& sprite, Vec2 drawnSize) const;
  // A glyph's distance field, made when the atlas does not hold it.
  std::optional<AtlasRegion> Fetch(Font& font, Glyph& glyph) const;
  // From now on names each picture and glyph that it is asked for to `ahead`, at the scale asked
  // and for the graphic's node, and fetches none.
  void NameAhead(PicturesAhead& ahead) { _ahead = &ahead; }
  // Then a graphic that draws a picture only at times, such as particles, names it all the same.
  bool IsNamingAhead() const { return _ahead != nullptr; }

  void Add(Rect rect, const AtlasRegion& region, const Brush& brush);
  void Add(const QuadCorners& corners, const AtlasRegion& region, const Brush& brush);

  // Fades the brushes' colours towards another, from the top of a rectangle to its bottom.
  void SetGradient(Rect span, Rgba bottom) { _gradient = {span, bottom}; }
  // Keeps only what lies to the left of both lines through `origin`, seen along their directions.
  void SetWedge(Vec2 origin, Vec2 first, Vec2 second) { _wedge = {origin, first, second}; }
  void ClearWedge() { _wedge.reset(); }

  // From now on draws in one colour, and only where the pictures are clear.
  void Invert(Rgba color) { _invertedColor = color; }

  const VisibleGraphic& Visible() const { return _visible; }
  // A painter that adds to the same vertices from another space, and names ahead as this one does.
  Painter For(const VisibleGraphic& other) const {
    Painter painter(other, _vertices);
    painter._ahead = _ahead;
    return painter;
  }

 private:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };
  struct Gradient {
    Rect span;
    Rgba bottom;
  };
  struct Wedge {
    Vec2 origin, first, second;
  };
  class Polygon;
  using Quad = std::array<Corner, 4>;

  void AimShine(const Shine& shine);
  Vec3 OnScreen(Vec2 position) const;
  void AddClipped(const Quad& quad, int page, const Brush& brush);
  void Emit(const Quad& quad, int page, const Brush& brush);

  const VisibleGraphic& _visible;
  std::vector<CanvasVertex>& _vertices;
  // A point's distance from the middle of the shine is dot(_shinePlane, (x, y, 1)).
  Vec3 _shinePlane{0, 0, 1};
  float _shineBrightness = 0;
  // Whether its quads may reach the edge of a clip.
  bool _nearsClip;
  std::optional<Gradient> _gradient;
  std::optional<Wedge> _wedge;
  std::optional<Rgba> _invertedColor;
  PicturesAhead* _ahead = nullptr;
};

}  // namespace boltara
