#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace boltara {

// The colours that the kit's pieces come in.
enum class Tone { Green, Blue, Orange, Red, Purple, Grey, Cream };

namespace palette {

inline constexpr Rgba kWhite{};
inline constexpr Rgba kClear{1, 1, 1, 0};
// Outlines, and the darkest thing on screen.
inline constexpr Rgba kInk = Rgba::Hex(0x2a1b5e);
inline constexpr Rgba kBackdrop = Rgba::Hex(0x140c3c);
inline constexpr Rgba kLavender = Rgba::Hex(0xd3ccff);
inline constexpr Rgba kCream = Rgba::Hex(0xfff3dc);
inline constexpr Rgba kSand = Rgba::Hex(0xe8c490);
// Running text and small print on cream.
inline constexpr Rgba kBrown = Rgba::Hex(0x6e4626);
inline constexpr Rgba kLightBrown = Rgba::Hex(0x9a7048);
inline constexpr Rgba kGold = Rgba::Hex(0xffd83c);
inline constexpr Rgba kGlow = Rgba::Hex(0xffc838);

// The tone at its most saturated, and the dark of its outline.
Rgba Bright(Tone tone);
Rgba Dark(Tone tone);

}  // namespace palette

// The sprite of a piece in a tone: Toned("button", Tone::Red) is "ui/button_red".
std::string Toned(std::string_view piece, Tone tone);

}  // namespace boltara
