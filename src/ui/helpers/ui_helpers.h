#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/math.h"

namespace boltara {

class Node;

// Each of these acts on the node's Image, and throws MissingObjectError when there is none.
namespace GameExtensions {

void SetSpriteUI(Node& target, Sprite sprite);
// The image's cross-fade, a factor that is kept apart from its colour.
void FadeAlphaImage(Node& target, float startAlpha, float endAlpha, float duration,
                    bool ignoreTimeScale = false);
void SetAlphaImage(Node& target, float alpha);

}  // namespace GameExtensions

namespace GameHelper {

// The world point at those fractions of the rectangle's size delta, counted from its pivot.
Vec2 GetPosUI(Node& rect, float ratioX, float ratioY);

}  // namespace GameHelper

}  // namespace boltara
