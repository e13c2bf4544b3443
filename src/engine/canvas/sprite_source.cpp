#include "engine/canvas/sprite_source.h"

#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltara {
namespace {

// A picture may be drawn this much larger than it was rasterised: a bounce needs no finer one.
constexpr float kMostMagnified = 1.25f;
constexpr float kCoarsest = 1 / 8.0f, kFinest = 4;
// Scales this close count as the same, so that resizing the window rasterises seldom.
constexpr float kSameScale = 1.15f;
// The scale of the stand-in for a picture that the frame has no time left for.
constexpr float kStandIn = 0.25f;

struct SpriteLibrary {
  std::unordered_map<std::string, SpriteSource> sources;
};

float Mismatch(float a, float b) { return a > b ? a / b : b / a; }

}  // namespace

SpriteSource* SpriteSource::Of(const Sprite& sprite) {
  if (sprite.IsEmpty()) return nullptr;
  return &Global<SpriteLibrary>().sources.try_emplace(sprite.Name(), sprite.Name()).first->second;
}

SpriteSource::SpriteSource(const std::string& name) : _path("art/" + name + ".svg") {
  try {
    const std::string png = "art/" + name + ".png";
    if (!Assets::Exists(_path) && Assets::Exists(png)) {
      _path = png;
      _file = PictureFile::ReadPng(Assets::ReadText(_path));
    } else {
      _file = PictureFile::ReadSvg(Assets::ReadText(_path));
    }
  } catch (const std::exception& error) {
    Fail(error);
  }
}

std::optional<AtlasRegion> SpriteSource::Region(float pixelScale) {
  if (!_file) return {};
  const Atlas& atlas = Global<Atlas>();
  const float scale = ScaleFor(pixelScale);

  const Rendition* closest = nullptr;
  for (const Rendition& rendition : _renditions) {
    if (!atlas.Holds(rendition.slot)) continue;
    if (Mismatch(rendition.scale, scale) < kSameScale) return rendition.slot.region;
    if (!closest || Mismatch(rendition.scale, scale) < Mismatch(closest->scale, scale)) {
      closest = &rendition;
    }
  }
  if (atlas.HasBudget() && !atlas.HasOverflowed()) return Rasterise(scale);
  if (closest) return closest->slot.region;
  return Rasterise(scale * kStandIn);
}

float SpriteSource::ScaleFor(float pixelScale) const {
  const float natural = _file->NaturalScale(Canvas::ScaleFactor());
  const float wanted = pixelScale * _file->resolution / kMostMagnified / natural;
  float step = kCoarsest;
  while (step < wanted && step < kFinest) step *= 2;
  return std::min(natural * step, _file->FinestScale());
}

std::optional<AtlasRegion> SpriteSource::Rasterise(float scale) {
  Atlas& atlas = Global<Atlas>();
  std::erase_if(_renditions, [&](const Rendition& old) { return !atlas.Holds(old.slot); });
  try {
    const AtlasSlot slot = atlas.Add(_file->Rasterise(scale));
    if (!atlas.Holds(slot)) return {};
    _renditions.push_back({scale, slot});
    return slot.region;
  } catch (const std::exception& error) {
    Fail(error);
    return {};
  }
}

void SpriteSource::Fail(const std::exception& error) {
  Log::Error("Cannot show the sprite {}: {}", _path, error.what());
  _file.reset();
}

}  // namespace boltara
