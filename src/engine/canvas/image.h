#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace boltara {

class SpriteSource;

enum class ImageType {
  Simple,  // Stretched whole.
  Sliced,  // The sprite's border keeps its size. The same as Simple for a sprite without one.
  Tiled,   // Repeated from the bottom left.
};

// Where the shown part of a partly filled image grows to. The turns start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

// A sprite in a rectangle, or without one a plain rectangle. Any type of image can be partly
// filled, which cuts the rest away.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite sprite, Rgba tint = {});

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  // Gives the node the sprite's natural size.
  void SetNativeSize();

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  // The part of the node's rectangle that the whole picture takes.
  Rect PictureRect() const;

  bool IsClear() const override;
  bool IsOpaque() const override;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Paint(Painter& painter) override;

  ImageType type = ImageType::Sliced;
  // The largest centred rectangle of the sprite's own shape; the sprite is then not sliced.
  bool preserveAspect = false;
  // Scales the border or the tiles. A border also shrinks, all round, to fit a small rectangle.
  float borderScale = 1;
  bool fillCenter = true;
  FillDirection fillDirection = FillDirection::Right;
  // With this the tint runs from `color` at the top to this colour at the bottom.
  std::optional<Rgba> bottomColor;

 protected:
  SliceBorder Border() const;
  // Draws the picture over `whole`, leaving out what the fill amount cuts away.
  void PaintPicture(Painter& painter, Rect whole, float scaleOfBorder, float amount) const;

 private:
  Vec2 NaturalSize() const;

  Sprite _sprite;
  SpriteSource* _source = nullptr;
  float _fillAmount = 1;
};

// A bar's fill: rather than being cut off it gets shorter, so that both its ends keep their shape.
class SlicedFilledImage : public Image {
 public:
  using Image::Image;

  void Paint(Painter& painter) override;

  // Divides the border's size.
  float pixelsPerUnitMultiplier = 1;
};

}  // namespace boltara
