#pragma once

#include "engine/core/math.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_style.h"

namespace boltara {

TextGeometry LayOutText(const ShapedText& text, const TextFormat& format, Rect rect);

// At the format's full size. The width is that of the longest unwrapped line, blanks and all.
float MeasureTextWidth(const ShapedText& text, const TextFormat& format);
float MeasureTextHeight(const ShapedText& text, const TextFormat& format, float width);

}  // namespace boltara
