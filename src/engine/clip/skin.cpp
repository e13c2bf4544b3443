/*
 * Records each change as a path and a closure, and touches no node until Dress runs them in the
 * order added. A later change to the same path therefore wins.
 */
#include "engine/clip/skin.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/clip/clip_channel.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

Image& ImageOf(Node& node) {
  // Looked up when the skin is put on, so a node without an image throws midway, and the changes
  // before it stay applied.
  if (Image* image = node.Get<Image>()) return *image;
  throw std::invalid_argument(fmt::format("\"{}\" has no image to dress", node.Name()));
}

}  // namespace

Skin& Skin::Picture(std::string path, Sprite sprite) {
  _changes.push_back({std::move(path), [sprite](Node& node) { ImageOf(node).SetSprite(sprite); }});
  return *this;
}

Skin& Skin::Tint(std::string path, Rgba color) {
  _changes.push_back({std::move(path), [color](Node& node) { ImageOf(node).color = color; }});
  return *this;
}

Skin& Skin::Show(std::string path, bool shown) {
  _changes.push_back({std::move(path), [shown](Node& node) { node.SetActive(shown); }});
  return *this;
}

void Skin::Dress(Node& root) const {
  for (const Change& change : _changes) change.apply(FindClipTarget(root, change.path));
}

}  // namespace boltara
