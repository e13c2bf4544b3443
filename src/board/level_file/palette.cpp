/*
 * Resolves a colour word, first against a fixed table of names and then as a hex colour. No value
 * means that the word is not a colour, which lets the shape reader go on to try it as a move or a
 * style.
 */
#include "board/level_file/palette.h"

#include <utility>

#include "engine/core/strings.h"

namespace boltara {
namespace {

// All are duller than any screw, so that screws stand out on them.
constexpr std::pair<std::string_view, std::uint32_t> kPalette[] = {
    {"white", 0xf3f0ea},  {"cream", 0xf8ebcb},  {"sand", 0xedd0a0},  {"wood", 0xdbb085},
    {"cocoa", 0xb08b72},  {"lemon", 0xf8eda0},  {"gold", 0xf0cf7c},  {"peach", 0xfac9a4},
    {"orange", 0xf5b07a}, {"coral", 0xf2a090},  {"red", 0xe5847f},   {"brick", 0xcf9080},
    {"pink", 0xf8cfd8},   {"rose", 0xeba6bd},   {"lilac", 0xd3bdee}, {"plum", 0xaa8fc9},
    {"ice", 0xd5eef8},    {"sky", 0xa5d2f2},    {"blue", 0x86a9e0},  {"navy", 0x6c7bab},
    {"teal", 0x80c2c4},   {"mint", 0xb7e8cd},   {"lime", 0xcfe69e},  {"green", 0xa0d597},
    {"pine", 0x77b08c},   {"silver", 0xd6dae3}, {"grey", 0xadb2c0},  {"slate", 0x858ca3},
    {"coal", 0x5d6178},
};

}  // namespace

std::optional<Rgba> FindModelColor(std::string_view name) {
  for (const auto& [known, rgb] : kPalette) {
    if (known == name) return Rgba::Hex(rgb);
  }
  // The length is tested first, so an empty name is never indexed, and only seven characters led
  // by "#" reach ParseColor.
  return name.size() == 7 && name[0] == '#' ? ParseColor(name) : std::nullopt;
}

}  // namespace boltara
