#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/atlas.h"
#include "engine/canvas/picture_file.h"
#include "engine/canvas/sprite.h"

namespace boltara {

// What stands behind a sprite's name: its file, and the sizes at which it is in the atlas. Those
// are powers of two apart, so a picture is never drawn from more than twice or much less than the
// pixels it covers, and needs no mipmaps.
class SpriteSource {
 public:
  // Lasts for the run. Null for the empty sprite.
  static SpriteSource* Of(const Sprite& sprite);

  explicit SpriteSource(const std::string& name);
  SpriteSource(std::string path, std::unique_ptr<PictureFile> file);

  // A picture that is no asset, such as a file that a tester chose, under a name of its own. Throws
  // std::runtime_error for what is not a PNG.
  static Sprite AddPng(std::string contents);

  Vec2 Size() const { return _file ? _file->size : Vec2(); }
  SliceBorder Border() const { return _file ? _file->border : SliceBorder{}; }

  // For drawing with that many screen pixels to a unit of the picture.
  std::optional<AtlasRegion> Region(float pixelScale);
  // Makes the copy that Region settles on, with what is left of the frame's budget: a finer one
  // that is already made is drawn from at once. True once that is in the atlas, or when the
  // picture cannot be shown.
  bool MakeAhead(float pixelScale);
  // Whether that copy is in the atlas, or the picture cannot be shown.
  bool IsMade(float pixelScale);

 private:
  struct Rendition {
    float scale;
    AtlasSlot slot;
    // The strips made so far.
    Pixmap unfinished;
    // The atlas's frames in which it was last asked for, and first in an unbroken run of them.
    int firstAsked = 0, lastAsked = -1;
  };

  enum class Drawn { Now, Settled };
  float ScaleFor(float pixelScale, Drawn drawn);
  // Of a copy that is not yet whole.
  std::int64_t PixelsLeft(const Rendition& rendition) const;
  void DropUnwanted();
  Rendition& Ask(float scale);
  Rendition& RenditionAt(float scale);
  const Rendition* ClosestHeld(float scale) const;
  void Rasterise(Rendition& rendition, std::int64_t pixels);
  void Fail(const std::exception& error);

  std::string _path;
  // Null when it is missing or damaged.
  std::unique_ptr<PictureFile> _file;
  std::vector<Rendition> _renditions;
};

}  // namespace boltara
