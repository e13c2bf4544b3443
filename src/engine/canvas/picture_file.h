#pragma once

#include <memory>
#include <string>

#include "engine/canvas/atlas.h"
#include "engine/canvas/sprite.h"
#include "engine/core/math.h"

namespace boltara {

// The contents of an SVG or a PNG file. Reading one takes in only its header.
class PictureFile {
 public:
  // Both throw std::runtime_error for what is not such a file.
  static std::unique_ptr<PictureFile> ReadSvg(std::string contents);
  static std::unique_ptr<PictureFile> ReadPng(std::string contents);
  virtual ~PictureFile() = default;

  // The pixels to a unit that suit the picture at its natural size, and the most that are of use.
  virtual float NaturalScale(float screenScale) const = 0;
  virtual float FinestScale() const = 0;
  // With about `scale` pixels to a unit. A large picture can be made in strips: each call adds
  // about `pixels` more to a pixmap that began empty, and is true when that is whole. Throws
  // std::runtime_error for a damaged file.
  virtual bool Rasterise(float scale, std::int64_t pixels, Pixmap& pixmap) const = 0;

  Vec2 size;
  SliceBorder border;
  // The share of the screen's sharpness that it asks for.
  float resolution = 1;
};

}  // namespace boltara
