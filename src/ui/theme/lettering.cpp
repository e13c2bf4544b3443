/*
 * Turns a fixed set of text styles into Elements named "label". Each public function only picks a
 * Style, and Styled merges it with the caller's TextOptions, where an option that is set wins over
 * the style.
 */
#include "ui/theme/lettering.h"

#include <utility>

#include "engine/text/text.h"
#include "ui/theme/palette.h"

namespace boltara {
namespace {

// Keeps a text that nothing else limits on the screen.
constexpr float kWidestText = 1000;
constexpr float kOutlineWidth = 0.1f;
constexpr Vec2 kDrop{0, -0.06f};

// The defaults are white, the Black weight, no outline and no wrapping, so the constants below
// name only what differs.
struct Style {
  float size;
  Rgba color = palette::kWhite;
  std::optional<Rgba> outline;
  FontWeight font = FontWeight::Black;
  bool wrap = false;
};

constexpr Style kTitle{.size = 84, .outline = palette::kInk};
constexpr Style kHeading{.size = 60, .outline = palette::kInk};
constexpr Style kLabel{.size = 44, .outline = palette::kInk};
constexpr Style kNumber{.size = 52, .outline = palette::kInk};
constexpr Style kBody{.size = 46, .color = palette::kBrown, .wrap = true};
constexpr Style kCaption{
    .size = 36, .color = palette::kLightBrown, .font = FontWeight::Bold, .wrap = true};

// Text that meets its width limit may shrink, and ends in an ellipsis if it still does not fit.
// The MaxWidth set here comes first, so a caller can chain a narrower one, as Amount does.
Element Styled(const Style& style, std::string text, const TextOptions& options) {
  const TextFormat format{.font = style.font,
                          .size = options.size.value_or(style.size),
                          .align = options.align,
                          .wrap = options.wrap.value_or(style.wrap),
                          .shrinkToFit = true,
                          .ellipsis = true};
  // An empty option means the style's own outline, so options can add or recolour an outline but
  // not remove one.
  const std::optional<Rgba> outline = options.outline ? options.outline : style.outline;
  return Element("label")
      .With<Text>(std::move(text), format, outline ? Outlined(*outline) : TextMaterial{})
      .With<ContentSize>()
      .Tint(options.color.value_or(style.color))
      .MaxWidth(kWidestText);
}

}  // namespace

// The shadow takes the outline's colour and lies slightly lower, so the two read as one edge that
// is thicker underneath.
TextMaterial Outlined(Rgba color) {
  return {.outlineColor = color,
          .outlineWidth = kOutlineWidth,
          .shadowColor = color,
          .shadowOffset = kDrop};
}

Element Title(std::string text, const TextOptions& options) {
  return Styled(kTitle, std::move(text), options);
}

Element Heading(std::string text, const TextOptions& options) {
  return Styled(kHeading, std::move(text), options);
}

Element Label(std::string text, const TextOptions& options) {
  return Styled(kLabel, std::move(text), options);
}

Element Number(std::string text, const TextOptions& options) {
  return Styled(kNumber, std::move(text), options);
}

Element Body(std::string text, const TextOptions& options) {
  return Styled(kBody, std::move(text), options);
}

Element Caption(std::string text, const TextOptions& options) {
  return Styled(kCaption, std::move(text), options);
}

}  // namespace boltara
