/*
 * Turns an image's settings into quads for a Painter. Paint finds the picture's rectangle and
 * hands it to PaintPicture, which settles a scale, fetches the picture at that scale and lays it
 * whole, in tiles or in nine slices. PieceLayer cuts each piece to the window of a straight fill,
 * while a radial fill lays the pieces under the painter's wedge. SlicedFilledImage shortens the
 * rectangle first and passes on only the part of the fill that is still to be cut.
 */
#include "engine/canvas/image.h"

#include <array>
#include <numbers>

#include "engine/canvas/painter.h"
#include "engine/canvas/sprite_source.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Smaller fills draw nothing. This also keeps the length that SlicedFilledImage::Paint divides by
// above zero.
constexpr float kLeastFill = 0.001f;
constexpr float kLeastMultiplier = 0.01f;
// Tiles grow rather than exceed this number along a side.
constexpr float kMostTiles = 64;

// Relies on the two turning directions being the last in the enum.
bool IsRadial(FillDirection direction) { return direction >= FillDirection::Clockwise; }

// Cuts the side opposite to the growth: 200 wide, filled 0.25 to the Right, loses 150 at max.x. A
// radial direction matches no line and gets the whole rectangle back, so the window then cuts
// nothing.
Rect FilledPart(Rect rect, FillDirection direction, float amount) {
  const Vec2 missing = rect.Size() * (1 - amount);
  if (direction == FillDirection::Right) rect.max.x -= missing.x;
  if (direction == FillDirection::Left) rect.min.x += missing.x;
  if (direction == FillDirection::Up) rect.max.y -= missing.y;
  if (direction == FillDirection::Down) rect.min.y += missing.y;
  return rect;
}

// The smaller ratio decides: a 50 x 50 shape in a 200 x 100 room has ratios 4 and 2, and becomes
// 100 x 100 in the middle.
Rect Fitted(Rect room, Vec2 shape) {
  const Vec2 ratios = room.Size() / shape;
  const Vec2 half = shape * std::min(ratios.x, ratios.y) / 2.0f;
  return {room.Center() - half, room.Center() + half};
}

// Calls `draw` with the painter limited to a clockwise sweep, in turns from the top. A wedge is at
// most half a turn, so a larger sweep takes two.
template <class Draw>
void DrawSweep(Painter& painter, Vec2 center, float from, float to, Draw draw) {
  // 0 turns point up and 0.25 to the right, hence sine for x and cosine for y.
  const auto direction = [](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return Vec2(std::sin(angle), std::cos(angle));
  };
  for (float start = from; start < to; start += 0.5f) {
    // The wedge keeps what is left of both lines, but a clockwise sweep lies to the right of its
    // starting ray, so that ray is reversed. From 0 to 0.75 this draws twice: 0 to 0.5, then 0.5
    // to 0.75.
    painter.SetWedge(center, -direction(start), direction(std::min(start + 0.5f, to)));
    draw();
  }
  painter.ClearWedge();
}

// Lays parts of one picture, showing only what falls inside a window.
struct PieceLayer {
  Painter& painter;
  AtlasRegion picture;
  Brush brush;
  Rect window;

  void Lay(Rect place, const AtlasRegion& part) const {
    const Rect shown = Intersection(place, window);
    // Also catches pieces that miss the window, whose intersection is inside out, and empty ones,
    // which would divide by zero below.
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
    if (shown == place) return painter.Add(place, part, brush);
    // The cut is passed on as fractions of the piece: with 25 of 100 units shown from the left,
    // the part runs from 0 to 0.25.
    const Vec2 size = place.Size();
    painter.Add(shown, part.Part({(shown.min - place.min) / size, (shown.max - place.min) / size}),
                brush);
  }

  void LayTiles(Rect whole, Vec2 tile) const {
    // Rounded up, so 250 units of 100-unit tiles take three columns, and the window halves the
    // last.
    const glm::ivec2 count = glm::ceil(whole.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
      for (int column = 0; column < count.x; ++column) {
        const Vec2 cell(column, row);
        Lay({whole.min + cell * tile, whole.min + (cell + 1.0f) * tile}, picture);
      }
    }
  }

  void LaySlices(Rect whole, Vec2 size, SliceBorder border, float scale, bool fillCenter) const {
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // Edges are places in the rectangle, cuts the matching fractions of the picture. A 100-unit
    // sprite with borders of 20, drawn 300 wide at scale 1, has edges 0, 20, 280, 300 and cuts 0,
    // 0.2, 0.8, 1. The scale must already fit, or the middle edges would cross.
    const std::array<Vec2, 4> edges{whole.min, whole.min + low * scale, whole.max - high * scale,
                                    whole.max};
    const std::array<Vec2, 4> cuts{Vec2(0), low / size, 1.0f - high / size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        if (x == 1 && y == 1 && !fillCenter) continue;
        Lay({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
            picture.Part({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}));
      }
    }
  }
};

Vec2 Total(SliceBorder border) { return {border.left + border.right, border.top + border.bottom}; }

// One scale serves both axes, so corners keep their shape. Borders totalling 40 x 60 in a 100 x 30
// room lower a wanted 1 to 0.5.
float ScaleThatFits(SliceBorder border, Vec2 room, float wanted) {
  const Vec2 total = Total(border);
  for (int axis = 0; axis < 2; ++axis) {
    if (total[axis] * wanted > room[axis]) wanted = room[axis] / total[axis];
  }
  return wanted;
}

}  // namespace

Image::Image(Sprite sprite, Rgba tint) {
  color = tint;
  SetSprite(std::move(sprite));
}

void Image::SetSprite(Sprite sprite) {
  // Looked up before the move below empties the argument.
  _source = SpriteSource::Of(sprite);
  _sprite = std::move(sprite);
}

void Image::SetNativeSize() { GetNode().UiRect().SetSize(NaturalSize()); }

Vec2 Image::NaturalSize() const { return _source ? _source->Size() : Vec2(); }

SliceBorder Image::Border() const { return _source ? _source->Border() : SliceBorder{}; }

Rect Image::PictureRect() const {
  const Rect rect = GetNode().UiRect().LocalRect();
  // The width test keeps an image without a sprite out of Fitted, which divides by the shape.
  return preserveAspect && NaturalSize().x > 0 ? Fitted(rect, NaturalSize()) : rect;
}

bool Image::IsClear() const { return color.a <= 0 && (!bottomColor || bottomColor->a <= 0); }

bool Image::IsOpaque() const {
  // An image with a sprite never reports itself opaque, whatever its tint.
  return !_source && _fillAmount >= 1 && color.a >= 1 && bottomColor.value_or(color).a >= 1;
}

float Image::PreferredWidth() const { return NaturalSize().x; }

float Image::PreferredHeight(float width) const {
  const Vec2 size = NaturalSize();
  return preserveAspect && size.x > 0 && width > 0 ? size.y * width / size.x : size.y;
}

void Image::Paint(Painter& painter) {
  PaintPicture(painter, PictureRect(), borderScale, _fillAmount);
}

void Image::PaintPicture(Painter& painter, Rect whole, float scaleOfBorder, float amount) const {
  const Vec2 room = whole.Size();
  if (amount < kLeastFill || room.x <= 0 || room.y <= 0) return;

  const Vec2 size = glm::max(NaturalSize(), 1.0f);
  const SliceBorder border = Border();
  const bool isTiled = type == ImageType::Tiled && _source;
  const bool isSliced = type == ImageType::Sliced && !preserveAspect && border != SliceBorder{};
  // The larger ratio, so that the picture is sharp enough along its more stretched side.
  float scale = std::max(room.x / size.x, room.y / size.y);
  // A 10-unit sprite across 1280 units has ratio 128, so its scale is at least 2: 64 tiles of 20.
  if (isTiled) scale = std::max(scaleOfBorder, scale / kMostTiles);
  if (isSliced) scale = ScaleThatFits(border, room, scaleOfBorder);

  const std::optional<AtlasRegion> picture = painter.Fetch(_source, scale);
  if (!picture) return;
  if (bottomColor) painter.SetGradient(whole, *bottomColor);
  const PieceLayer layer{painter, *picture, {color}, FilledPart(whole, fillDirection, amount)};
  const auto draw = [&] {
    if (isTiled) return layer.LayTiles(whole, size * scale);
    if (isSliced) return layer.LaySlices(whole, size, border, scale, fillCenter);
    layer.Lay(whole, *picture);
  };

  if (!IsRadial(fillDirection) || amount >= 1) return draw();
  // A counterclockwise fill covers the turns just before the top, from -amount to 0.
  const float from = fillDirection == FillDirection::Clockwise ? 0 : -amount;
  DrawSweep(painter, whole.Center(), from, from + amount, draw);
}

void SlicedFilledImage::Paint(Painter& painter) {
  const float scale = borderScale / std::max(pixelsPerUnitMultiplier, kLeastMultiplier);
  const Rect whole = PictureRect();
  if (FillAmount() < kLeastFill || whole.Size().x <= 0 || whole.Size().y <= 0) return;
  if (IsRadial(fillDirection)) return PaintPicture(painter, whole, scale, FillAmount());

  // Shorter than its two ends it is cut off after all: squeezed, it would stick out of its track.
  const Vec2 ends = Total(Border()) * ScaleThatFits(Border(), whole.Size(), scale) / whole.Size();
  // With ends taking 0.2 of the track, a fill of 0.5 gives a bar of length 0.5, drawn whole. A
  // fill of 0.1 keeps length 0.2 and draws half of it. The comparison needs Right and Left to come
  // first in the enum.
  const float length =
      std::max(FillAmount(), fillDirection <= FillDirection::Left ? ends.x : ends.y);
  PaintPicture(painter, FilledPart(whole, fillDirection, length), scale, FillAmount() / length);
}

}  // namespace boltara
