#include "engine/canvas/sprite_source.h"

#include <limits>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltara {
namespace {

// A picture may be drawn this much larger than it was rasterised: a bounce needs no finer one.
constexpr float kMostMagnified = 1.25f;
// A little more than that, as when a lid drops in from a larger size, is drawn from the coarser
// copy until it has lasted this many frames, so that a finer one is not begun only to be dropped.
constexpr float kBrieflyMagnified = 1.6f;
constexpr int kSettleFrames = 30;
constexpr float kCoarsest = 1 / 8.0f, kFinest = 4;
// Scales this close count as the same, so that resizing the window rasterises seldom.
constexpr float kSameScale = 1.15f;
// What stands in for a picture until the frames have had time for it.
constexpr float kStandInScale = 0.25f;
constexpr float kStandInPixels = 20'000;
constexpr std::int64_t kLeastStripPixels = 16'000;

struct SpriteLibrary {
  std::unordered_map<std::string, SpriteSource> sources;
};

float Mismatch(float a, float b) { return a > b ? a / b : b / a; }

}  // namespace

SpriteSource* SpriteSource::Of(const Sprite& sprite) {
  if (sprite.IsEmpty()) return nullptr;
  return &Global<SpriteLibrary>().sources.try_emplace(sprite.Name(), sprite.Name()).first->second;
}

Sprite SpriteSource::AddPng(std::string contents) {
  std::unique_ptr<PictureFile> file = PictureFile::ReadPng(std::move(contents));
  auto& library = Global<SpriteLibrary>();
  const std::string name = "added/" + std::to_string(library.sources.size());
  library.sources.try_emplace(name, name, std::move(file));
  return Sprite(name);
}

SpriteSource::SpriteSource(std::string path, std::unique_ptr<PictureFile> file)
    : _path(std::move(path)), _file(std::move(file)) {}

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
  DropUnwanted();
  const float scale = ScaleFor(pixelScale, Drawn::Now);
  Rendition& wanted = Ask(scale);
  if (atlas.Keeps(wanted.slot)) return wanted.slot.region;

  // A backdrop leaves half of the frame's budget to what is drawn over it. Once less than a strip
  // is left, only what can be finished with it is begun, so that the budget holds. A picture that
  // comes into view and cannot be finished at once has only its stand-in made in that frame: when a
  // screen opens, its many stand-ins are work enough.
  const std::int64_t pixelsLeft = PixelsLeft(wanted);
  const std::int64_t strip = std::max(atlas.Budget() / 2, kLeastStripPixels);
  const bool isNew = !ClosestHeld(scale);
  if (atlas.Budget() >= std::min(pixelsLeft, kLeastStripPixels) &&
      (!isNew || pixelsLeft <= strip)) {
    Rasterise(wanted, strip);
  }
  if (_file && !ClosestHeld(scale)) {
    const float largest = std::sqrt(kStandInPixels / (Size().x * Size().y));
    Rasterise(RenditionAt(std::min(scale * kStandInScale, largest)),
              std::numeric_limits<std::int64_t>::max());
  }
  const Rendition* closest = ClosestHeld(scale);
  return closest ? std::optional(closest->slot.region) : std::nullopt;
}

bool SpriteSource::MakeAhead(float pixelScale) {
  if (!_file) return true;
  const Atlas& atlas = Global<Atlas>();
  DropUnwanted();
  Rendition& wanted = Ask(ScaleFor(pixelScale, Drawn::Settled));
  if (atlas.Keeps(wanted.slot)) return true;
  if (atlas.Budget() < std::min(PixelsLeft(wanted), kLeastStripPixels)) return false;
  Rasterise(wanted, atlas.Budget());
  return !_file || atlas.Keeps(wanted.slot);
}

bool SpriteSource::IsMade(float pixelScale) {
  return !_file || Global<Atlas>().Keeps(RenditionAt(ScaleFor(pixelScale, Drawn::Settled)).slot);
}

std::int64_t SpriteSource::PixelsLeft(const Rendition& rendition) const {
  const Vec2 whole = glm::round(Size() * rendition.scale);
  return static_cast<std::int64_t>(whole.x * whole.y) -
         static_cast<std::int64_t>(rendition.unfinished.pixels.size());
}

float SpriteSource::ScaleFor(float pixelScale, Drawn drawn) {
  const float natural = _file->NaturalScale(Canvas::ScaleFactor());
  const float magnified = pixelScale * _file->resolution / natural;
  float step = kCoarsest;
  while (step * kMostMagnified < magnified && step < kFinest) step *= 2;
  const float scale = natural * step;
  if (scale > _file->FinestScale()) return _file->FinestScale();

  if (drawn == Drawn::Settled) return scale;
  const Atlas& atlas = Global<Atlas>();
  const float coarser = scale / 2;
  // Only the making of a finer copy waits; one that is already whole is drawn from at once.
  if (step > kCoarsest && magnified <= step / 2 * kBrieflyMagnified) {
    const Rendition& finer = Ask(scale);
    const bool isMade = atlas.Keeps(finer.slot);
    if (!isMade && finer.lastAsked - finer.firstAsked < kSettleFrames) return coarser;
  }
  // Nor is a coarser copy made for a picture that is drawn smaller for a moment, as a popup that
  // grows into view: the finer copy that is whole is drawn from until the smaller size has lasted.
  const Rendition& wanted = Ask(scale);
  if (!atlas.Keeps(wanted.slot) && wanted.lastAsked - wanted.firstAsked < kSettleFrames) {
    for (const Rendition& rendition : _renditions) {
      if (Mismatch(rendition.scale, scale * 2) < kSameScale && atlas.Keeps(rendition.slot)) {
        return rendition.scale;
      }
    }
  }
  return scale;
}

// An unfinished copy that a frame went without is given up, pixels and all.
void SpriteSource::DropUnwanted() {
  const int frame = Global<Atlas>().Frame();
  for (Rendition& rendition : _renditions) {
    if (rendition.lastAsked < frame - 1 && !rendition.unfinished.pixels.empty()) {
      rendition.unfinished = {};
    }
  }
}

SpriteSource::Rendition& SpriteSource::Ask(float scale) {
  const int frame = Global<Atlas>().Frame();
  Rendition& rendition = RenditionAt(scale);
  if (rendition.lastAsked < frame - 1) rendition.firstAsked = frame;
  rendition.lastAsked = frame;
  return rendition;
}

SpriteSource::Rendition& SpriteSource::RenditionAt(float scale) {
  for (Rendition& rendition : _renditions) {
    if (Mismatch(rendition.scale, scale) < kSameScale) return rendition;
  }
  return _renditions.emplace_back(scale);
}

const SpriteSource::Rendition* SpriteSource::ClosestHeld(float scale) const {
  const Rendition* closest = nullptr;
  for (const Rendition& rendition : _renditions) {
    if (!Global<Atlas>().Holds(rendition.slot)) continue;
    if (!closest || Mismatch(rendition.scale, scale) < Mismatch(closest->scale, scale)) {
      closest = &rendition;
    }
  }
  return closest;
}

void SpriteSource::Rasterise(Rendition& rendition, std::int64_t pixels) {
  Atlas& atlas = Global<Atlas>();
  if (atlas.HasOverflowed()) return;
  try {
    const std::size_t before = rendition.unfinished.pixels.size();
    const bool isWhole = _file->Rasterise(rendition.scale, pixels, rendition.unfinished);
    atlas.Spend(rendition.unfinished.pixels.size() - before);
    if (isWhole) rendition.slot = atlas.Add(std::exchange(rendition.unfinished, {}));
  } catch (const std::exception& error) {
    Fail(error);
  }
}

void SpriteSource::Fail(const std::exception& error) {
  Log::Error("Cannot show the sprite {}: {}", _path, error.what());
  _file.reset();
}

}  // namespace boltara
