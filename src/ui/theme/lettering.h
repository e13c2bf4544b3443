#pragma once

#include <optional>
#include <string>

#include "engine/text/text_style.h"
#include "ui/theme/element.h"

// The kit's text styles. A text is as large as its words until its row or column, Width or
// MaxWidth stops it; then Body and Caption wrap, and the others shrink.
namespace boltara {

// Nothing that a player must read is smaller, in units of the canvas 1080 wide.
constexpr float kLeastTextSize = 32;

// What to change about a style.
struct TextOptions {
  std::optional<float> size;
  std::optional<Rgba> color;
  // Gives even a plain style an outline.
  std::optional<Rgba> outline;
  TextAlign align = TextAlign::Center;
  std::optional<bool> wrap;
};

// White in a heavy dark outline, for any background: 84, 60 and 44 units.
Element Title(std::string text, const TextOptions& options = {});
Element Heading(std::string text, const TextOptions& options = {});
Element Label(std::string text, const TextOptions& options = {});
// The same at 52 units, for amounts, prices and timers.
Element Number(std::string text, const TextOptions& options = {});
// Brown without an outline, for cream panels: 46 and 36 units.
Element Body(std::string text, const TextOptions& options = {});
Element Caption(std::string text, const TextOptions& options = {});

// The outline and drop of heavy lettering, for restyling a text while the game runs.
TextMaterial Outlined(Rgba color);

}  // namespace boltara
