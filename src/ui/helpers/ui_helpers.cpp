/*
 * Sets the sprite or the fade of a node's image, and finds world points relative to a rectangle.
 */
#include "ui/helpers/ui_helpers.h"

#include "engine/canvas/image.h"
#include "engine/scene/node.h"

namespace boltara {

namespace {

// Dereferencing through Ref makes a missing image throw instead of yielding a null reference.
Image& ImageOf(Node& node) { return *Ref<Image>(node.Get<Image>()); }

}  // namespace

void GameExtensions::SetSpriteUI(Node& target, Sprite sprite) {
  ImageOf(target).SetSprite(std::move(sprite));
}

void GameExtensions::FadeAlphaImage(Node& target, float startAlpha, float endAlpha, float duration,
                                    bool ignoreTimeScale) {
  // Applied at once, so that the fade runs from startAlpha and not from the present value.
  SetAlphaImage(target, startAlpha);
  ImageOf(target).CrossFadeAlpha(endAlpha, duration, ignoreTimeScale);
}

void GameExtensions::SetAlphaImage(Node& target, float alpha) {
  ImageOf(target).CrossFadeAlpha(alpha, 0);
}

Vec2 GameHelper::GetPosUI(Node& rect, float ratioX, float ratioY) {
  // For a size delta of 200 by 100, ratios of 0.5 give the local point (100, 50).
  return rect.TransformPoint({rect.UiRect().SizeDelta() * Vec2(ratioX, ratioY), 0});
}

}  // namespace boltara
