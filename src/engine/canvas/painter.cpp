/*
 * Turns quads in a node's space into coloured vertices on the screen. Add pairs corners with atlas
 * coordinates and sends the quad straight to Emit, or through AddClipped when a wedge or the clip
 * may cut it. There a Polygon is cut line by line and split into quads again. Gradient, wedge and
 * inversion are state that holds for the quads added afterwards, so they must be set first. The
 * Fetch methods find atlas regions, or while naming ahead only report what would be needed.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/canvas/shine.h"
#include "engine/canvas/sprite_source.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/core/global.h"
#include "engine/text/font.h"

namespace boltara {
namespace {

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Colour is multiplied by alpha up front. An additive one then stores alpha 0, so premultiplied
// blending hides nothing behind it: half-clear red is (128, 0, 0, 128), or (128, 0, 0, 0) when
// additive.
std::array<std::uint8_t, 4> Premultiplied(Rgba color, float opacity, bool additive) {
  const float alpha = Clamp01(color.a * opacity);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(additive ? 0 : alpha)};
}

// Lines are kept as (a, b, c), which gives the signed distance ax + by + c.
float Distance(Vec3 line, Vec2 point) { return line.x * point.x + line.y * point.y + line.z; }

// Positive to the left: for a line going up the normal is (-1, 0). The values scale with the
// direction's length, which alters neither their signs nor the ratio used for cutting.
Vec3 LeftOf(Vec2 origin, Vec2 direction) {
  const Vec2 normal(-direction.y, direction.x);
  return {normal, -glm::dot(normal, origin)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

}  // namespace

// What is left of a quad that lines have cut.
class Painter::Polygon {
 public:
  explicit Polygon(const Quad& quad) { std::copy(quad.begin(), quad.end(), _corners.begin()); }

  // Walks the edges in order, keeping corners on the line or its positive side and adding one
  // wherever an edge crosses. Corners must therefore stay in order around the shape.
  void KeepPositiveSide(Vec3 line) {
    const auto before = _corners;
    const int count = std::exchange(_count, 0);
    // One edge may write two corners, so the loop stops while there is still room for both.
    for (int i = 0; i < count && _count + 2 <= kMostCorners; ++i) {
      const Corner &from = before[i], &to = before[(i + 1) % count];
      const float start = Distance(line, from.position), end = Distance(line, to.position);
      if (start >= 0) _corners[_count++] = from;
      if ((start >= 0) == (end >= 0)) continue;
      // Distances of 3 and -1 cross at 3 / 4 of the edge. The signs differ here, so the divisor is
      // not zero. The texture coordinate moves by the same fraction and the picture stays in
      // place.
      const float t = start / (start - end);
      _corners[_count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
    }
  }

  // A fan; the last quad may be a triangle.
  template <class Visit>
  void ForEachQuad(Visit visit) const {
    // Five corners give 0, 1, 2, 3 and then 0, 3, 4, 4, a triangle. Fewer than three give nothing.
    for (int i = 1; i + 1 < _count; i += 2) {
      visit(Quad{_corners[0], _corners[i], _corners[i + 1], _corners[std::min(i + 2, _count - 1)]});
    }
  }

 private:
  // Each of the clip's four lines and the wedge's two may add a corner.
  static constexpr int kMostCorners = 12;

  std::array<Corner, kMostCorners> _corners;
  int _count = 4;
};

QuadCorners CornersOf(Rect rect) {
  return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

Painter::Painter(const VisibleGraphic& visible, std::vector<CanvasVertex>& vertices)
    : _visible(visible),
      _vertices(vertices),
      _nearsClip(visible.IsClipped() && !(visible.graphic->StaysInsideRect() &&
                                          Encloses(visible.clip, visible.screenRect))) {
  if (visible.shine) AimShine(*visible.shine);
}

void Painter::AimShine(const Shine& shine) {
  const float angle = glm::radians(shine.angle);
  const Vec2 across(std::cos(angle), -std::sin(angle));
  // The rectangle's extent measured across the band, whatever the angle.
  const float span = glm::dot(glm::abs(across), LocalRect().Size());
  const float halfWidth = span * shine.width / 2;
  // Without a width the plane and the zero brightness keep their defaults, and the division below
  // is avoided.
  if (halfWidth <= 0) return;
  // Location 0 and 1 put the band just outside either side: with span 100 and half width 10, its
  // middle runs from -60 to 60 about the centre.
  const float middle =
      glm::dot(across, LocalRect().Center()) + (shine.location - 0.5f) * (span + 2 * halfWidth);
  // Divided by the half width, so the distance is -1 and 1 at the band's edges.
  _shinePlane = Vec3(across, -middle) / halfWidth;
  _shineBrightness = shine.brightness;
}

const Rect& Painter::LocalRect() const { return _visible.rect; }

float PixelScaleOf(const Mat4& toScreen) {
  const Vec3 right(toScreen[0]), up(toScreen[1]);
  // The longer image of the two unit axes, so an unevenly scaled node gets pictures sharp enough
  // for its larger side.
  return std::sqrt(std::max(glm::dot(right, right), glm::dot(up, up)));
}

float Painter::PixelScale() const { return PixelScaleOf(_visible.toScreen); }

std::optional<AtlasRegion> Painter::Fetch(SpriteSource* source, float scale) const {
  // An empty result makes the caller skip its drawing. A null source means the solid texel, for
  // which there is nothing to name.
  if (_ahead) {
    if (source) _ahead->Add(*source, scale * PixelScale(), _visible.graphic->GetNode());
    return {};
  }
  return source ? source->Region(scale * PixelScale()) : Global<Atlas>().Solid();
}

std::optional<AtlasRegion> Painter::Fetch(Font& font, Glyph& glyph) const {
  if (_ahead) {
    _ahead->Add(font, glyph, _visible.graphic->GetNode());
    return {};
  }
  return font.Region(glyph);
}

std::optional<AtlasRegion> Painter::Fetch(const Sprite& sprite, Vec2 drawnSize) const {
  SpriteSource* source = SpriteSource::Of(sprite);
  // The natural size is raised to at least 1, so an empty one does not divide by zero.
  const Vec2 scale = source ? drawnSize / glm::max(source->Size(), 1.0f) : Vec2(1);
  return Fetch(source, std::max(scale.x, scale.y));
}

void Painter::Add(Rect rect, const AtlasRegion& region, const Brush& brush) {
  if (rect.max.x > rect.min.x && rect.max.y > rect.min.y) Add(CornersOf(rect), region, brush);
}

void Painter::Add(const QuadCorners& corners, const AtlasRegion& region, const Brush& brush) {
  // Positions and texture coordinates pair up by index, so corners must come in the order that
  // CornersOf gives.
  const QuadCorners uvs = CornersOf(region.uv);
  const Quad quad{
      {{corners[0], uvs[0]}, {corners[1], uvs[1]}, {corners[2], uvs[2]}, {corners[3], uvs[3]}}};
  // Gain -1 and bias 1 turn a texel's alpha of 1 into 0 and of 0 into 1. The caller's brush is
  // dropped altogether.
  const Brush used = _invertedColor ? Brush{*_invertedColor, -1, 1} : brush;
  if (_nearsClip || _wedge) {
    AddClipped(quad, region.page, used);
  } else {
    Emit(quad, region.page, used);
  }
}

// The matrix applied to (x, y, 0, 1), without a division by w.
Vec3 Painter::OnScreen(Vec2 position) const {
  const Mat4& m = _visible.toScreen;
  return {m[0].x * position.x + m[1].x * position.y + m[3].x,
          m[0].y * position.x + m[1].y * position.y + m[3].y,
          m[0].z * position.x + m[1].z * position.y + m[3].z};
}

void Painter::AddClipped(const Quad& quad, int page, const Brush& brush) {
  const Rect& clip = _visible.clip;
  // The clip is a rectangle, so a quad with all four corners inside lies inside as a whole.
  const bool isInside = std::all_of(quad.begin(), quad.end(), [&](const Corner& corner) {
    return clip.Contains(OnScreen(corner.position));
  });
  if (isInside && !_wedge) return Emit(quad, page, brush);

  Polygon polygon(quad);
  if (_wedge) {
    polygon.KeepPositiveSide(LeftOf(_wedge->origin, _wedge->first));
    polygon.KeepPositiveSide(LeftOf(_wedge->origin, _wedge->second));
  }
  const Mat4& m = _visible.toScreen;
  for (int axis = 0; axis < 2 && !isInside; ++axis) {
    // The polygon stays in the node's space, so the clip's edges are brought there instead. This
    // line gives the screen coordinate of a local point, and less the clip's minimum it is
    // positive inside. Turned nodes are thus cut correctly too.
    const Vec3 coordinate(m[0][axis], m[1][axis], m[3][axis]);
    polygon.KeepPositiveSide(coordinate - Vec3(0, 0, clip.min[axis]));
    polygon.KeepPositiveSide(Vec3(0, 0, clip.max[axis]) - coordinate);
  }
  polygon.ForEachQuad([&](const Quad& piece) { Emit(piece, page, brush); });
}

void Painter::Emit(const Quad& quad, int page, const Brush& brush) {
  CanvasVertex vertex{.gain = brush.gain,
                      .bias = brush.bias,
                      .color = Premultiplied(brush.color, _visible.alpha, brush.additive),
                      .page = static_cast<std::uint8_t>(page),
                      .greyscale = ToByte(_visible.greyscale),
                      .shineBrightness = ToByte(_shineBrightness)};
  for (const Corner& corner : quad) {
    vertex.position = OnScreen(corner.position);
    vertex.uv = corner.uv;
    vertex.shineDistance = Distance(_shinePlane, corner.position);
    if (_gradient && !_invertedColor) {
      // 0 at the top of the span and 1 at the bottom: at height 25 of a span from 0 to 100 it is
      // 0.75. Corners made by cutting get their own value, so a cut does not shift the gradient.
      const float down = (_gradient->span.max.y - corner.position.y) / _gradient->span.Size().y;
      vertex.color =
          Premultiplied(Lerp(brush.color, _gradient->bottom, down), _visible.alpha, brush.additive);
    }
    _vertices.push_back(vertex);
  }
}

}  // namespace boltara
