#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boltara {

class Text;

struct VisibleText {
  Text* text;
  // The middle of its lines, in screen pixels.
  Vec2 center;
};

// The texts that say something and whose middle is drawn on the screen, back to front. Some may be
// covered by what comes later.
std::vector<VisibleText> VisibleTexts();

}  // namespace boltara
