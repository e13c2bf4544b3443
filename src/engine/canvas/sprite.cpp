/*
 * Answers for a picture's name: existence comes from the asset files, size and border from its
 * SpriteSource, which the empty sprite does not have.
 */
#include "engine/canvas/sprite.h"

#include "engine/assets/assets.h"
#include "engine/canvas/sprite_source.h"

namespace boltara {

bool Sprite::Exists() const {
  return Assets::Exists("art/" + _name + ".svg") || Assets::Exists("art/" + _name + ".png");
}

Vec2 Sprite::Size() const { return IsEmpty() ? Vec2() : SpriteSource::Of(*this)->Size(); }

SliceBorder Sprite::Border() const {
  return IsEmpty() ? SliceBorder{} : SpriteSource::Of(*this)->Border();
}

}  // namespace boltara
