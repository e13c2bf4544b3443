/*
 * Holds one table with a sprite name suffix, a bright and a dark colour for each Tone, and answers
 * the colour and sprite name lookups from it.
 */
#include "ui/theme/palette.h"

#include <array>
#include <utility>

namespace boltara {
namespace {

struct Swatch {
  std::string_view name;
  Rgba bright, dark;
};

// In the order of Tone.
constexpr std::array kSwatches{
    Swatch{"green", Rgba::Hex(0x3cc62e), Rgba::Hex(0x14601c)},
    Swatch{"blue", Rgba::Hex(0x2a84fb), Rgba::Hex(0x173a8c)},
    Swatch{"orange", Rgba::Hex(0xffa318), Rgba::Hex(0x8a4406)},
    Swatch{"red", Rgba::Hex(0xee2c48), Rgba::Hex(0x76102c)},
    Swatch{"purple", Rgba::Hex(0x7f48ee), Rgba::Hex(0x381a82)},
    Swatch{"grey", Rgba::Hex(0x9da2bb), Rgba::Hex(0x4a4d68)},
    Swatch{"cream", Rgba::Hex(0xffe4b4), Rgba::Hex(0x8a5a2b)},
};

// The tone's number is the index: Tone::Red is 3 and finds the fourth swatch. A tone added without
// a swatch makes at() throw.
const Swatch& SwatchOf(Tone tone) { return kSwatches.at(std::to_underlying(tone)); }

}  // namespace

Rgba palette::Bright(Tone tone) { return SwatchOf(tone).bright; }
Rgba palette::Dark(Tone tone) { return SwatchOf(tone).dark; }

std::string Toned(std::string_view piece, Tone tone) {
  return std::string("ui/").append(piece).append("_").append(SwatchOf(tone).name);
}

}  // namespace boltara
