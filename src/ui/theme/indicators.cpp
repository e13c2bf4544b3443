/*
 * Builds small pieces that show an amount or a state, each as an Element whose insets and text
 * sizes mostly follow from one given height or size, so that art and words scale together. Pill,
 * Badge, Tag and Ribbon all go through Strip, which widens with its words; CounterPill and Amount
 * place their parts in a Stack by fixed proportions. The two bars also attach a widget component
 * and then, in a Finally step, look up their own parts and hand them to it. The part name "fill"
 * must therefore stay the same where it is given and where it is looked up.
 */
#include "ui/theme/indicators.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/theme/buttons.h"
#include "ui/theme/containers.h"
#include "ui/theme/lettering.h"
#include "ui/theme/pictures.h"
#include "ui/widgets/custom_progress_bar.h"
#include "ui/widgets/image_with_text_tmp.h"
#include "ui/widgets/ui_progress_bar_tmp.h"

namespace boltara {
namespace {

// A picture of a fixed height that widens with the words on it. `padding` is in the sprite's units.
Element Strip(Sprite sprite, float height, Padding padding, const Element& words) {
  // A sprite 128 units high drawn at 64 gives a scale of 0.5, so a left padding of 24 becomes 12.
  // The sprite's height is a divisor and must not be zero.
  const float scale = height / sprite.Size().y;
  padding = {padding.left * scale, padding.right * scale, padding.top * scale,
             padding.bottom * scale};
  // Surface makes its plate with a border scale of 1, so the image is corrected afterwards.
  // Without this the end caps would keep their full size while the padding shrank.
  return Surface(sprite, {.padding = padding, .direction = kAxisX}, words)
      .Set<Image>([=](Image& image) { image.borderScale = scale; })
      .Height(height);
}

Element PlainWhite(std::string text, float size) {
  return Body(std::move(text), {.size = size, .color = palette::kWhite, .wrap = false});
}

}  // namespace

Element Pill(std::string text, float height) {
  // The words take 0.6 of the height, 38.4 units at the default 64. A height of 40 would give 24,
  // which is raised to kLeastTextSize, 32.
  return Strip("ui/pill", height, {.left = 24, .right = 24, .bottom = 2},
               PlainWhite(std::move(text), std::max(height * 0.6f, kLeastTextSize)))
      .Name("Pill");
}

Element CounterPill(Sprite icon, std::string text, const CounterOptions& options) {
  const float height = options.height;
  const float plusSize = height * 0.74f;
  const bool hasPlus = options.plus || options.showsPlus;
  // Room kept free at the right of the words. At the default height of 96 the plus is 71.04 units
  // and the words end 77.04 before the edge; without a plus they end 23.04 before it.
  const float wordsEnd = hasPlus ? plusSize + 6 : height * 0.24f;
  // The capsule starts half a height in, under the middle of the icon, so the icon hangs over its
  // left end. With a plus it also stops a quarter of the plus short of the right edge, so the
  // button hangs over that end.
  Element counter = Stack(
      {options.width, height},
      Plate("ui/pill", height * 0.01f).StretchX(height / 2, hasPlus ? plusSize / 4 : 0),
      Icon(std::move(icon), height).Dock(anchor::kLeft),
      PlainWhite(std::move(text), height * 0.48f).Stretch({.left = height + 2, .right = wordsEnd}));
  if (hasPlus) {
    // With showsPlus alone there is no ButtonId to use, yet IconButton needs one, so it gets one
    // whose handler does nothing.
    const ButtonId plus = options.plus ? options.plus : ButtonId("plus", [](Node&) {});
    counter.Add(IconButton(plus, "icon/plus", {.tone = Tone::Green, .size = plusSize})
                    .Dock(anchor::kRight, {0, -2}));
  }
  return counter.Name("CounterPill");
}

Element TimerPill(std::string text, float width) {
  return CounterPill("icon/clock", std::move(text), {.width = width, .height = 84});
}

Element Badge(std::string text, Tone tone) {
  constexpr float kHeight = 76;
  // The least width equals the height, so a single digit still sits in a circle; longer counts
  // widen it.
  return Strip(Toned("badge", tone), kHeight, {.left = 20, .right = 20, .bottom = 3},
               PlainWhite(std::move(text), 42))
      .Name("Badge")
      .MinSize(kHeight, 0)
      .At(anchor::kTopRight, {-12, -12});
}

Element RedDot() {
  return Picture("ui/red_dot").Name("RedDot").At(anchor::kTopRight, {-14, -14}).Pulse(0.15f);
}

Element Tag(std::string text, Tone tone, float height) {
  // At the default height the words are 35.84 units; below a height of about 57 the least text
  // size takes over.
  return Strip(Toned("tag", tone), height, Padding::Sides(26, 0),
               Label(std::move(text), {.size = std::max(height * 0.56f, kLeastTextSize),
                                       .outline = palette::Dark(tone)}))
      .Name("Tag");
}

Element Ribbon(std::string text, Tone tone, float height) {
  // The default height of 180 gives words of 75.6 units and a width of at least 648, however short
  // the title is.
  return Strip(Toned("ribbon", tone), height, {.left = 116, .right = 116, .bottom = 44},
               Title(std::move(text), {.size = height * 0.42f, .outline = palette::Dark(tone)}))
      .Name("Ribbon")
      .MinSize(height * 3.6f, 0);
}

Element Amount(Sprite icon, std::string text, float size) {
  // A size of 160 gives a box of 160 by 176 with the icon at its top. The number is 48 units and
  // may be 176 wide, a little wider than the icon, before it has to shrink.
  return Stack({size, size * 1.1f}, Icon(std::move(icon), size).Dock(anchor::kTop),
               Number(std::move(text), {.size = size * 0.3f})
                   .MaxWidth(size * 1.1f)
                   .At(anchor::kBottom, {0, size * 0.12f}))
      .Name("Amount")
      .With<ImageWithTextTMP>();
}

Element ProgressBar(const ProgressOptions& options) {
  constexpr float kArtHeight = 64;
  const float scale = options.height / kArtHeight;
  // The insets are measured on art 64 units high: a bar of height 32 has 3.5 at the sides and top
  // and 4.5 at the bottom. The lambda copies the options, so it does not depend on the caller's
  // object living on.
  const Element fill =
      Element("fill")
          .Do([=](Node& node) {
            auto& image = node.Add<SlicedFilledImage>(Toned("progress_fill", options.tone));
            image.borderScale = scale;
            image.raycastTarget = false;
            image.SetFillAmount(options.amount);
          })
          .Stretch({.left = 7 * scale, .right = 7 * scale, .top = 7 * scale, .bottom = 9 * scale});
  return Plate("ui/progress_track", scale)
      .Name("ProgressBar")
      .Size(options.width, options.height)
      .Add(fill, Label(options.text, {.size = 38 * scale}).Stretch({.bottom = 4 * scale}))
      .With<CustomProgressBar>()
      .Finally([](Node& node) {
        auto& bar = *node.Get<CustomProgressBar>();
        bar.fillImage = detail::FindInElement<SlicedFilledImage>(node, "fill");
        bar.valueText = detail::FindInElement<Text>(node, "");
      });
}

Element CountingBar(float width, Tone tone) {
  constexpr float kInset = 7;
  // The fill's least width, so that a small count still shows.
  constexpr float kLeastFill = 0.08f;
  // The fill here is a stretchable plate rather than a filled image, so progress is shown by its
  // width. The pivot on its left edge keeps that edge in place while the width changes.
  return Plate("ui/progress_track")
      .Size(width, 64)
      .Add(Plate(Toned("progress_fill", tone))
               .Pivot({0, 0.5f})
               .Name("fill")
               .Dock(anchor::kLeft, {kInset, 0})
               .StretchY(kInset, kInset + 2),
           Label("", {.size = 38}).Stretch({.bottom = 4}))
      .With<UIProgressBarTMP>()
      .Finally([](Node& node) {
        auto& bar = *node.Get<UIProgressBarTMP>();
        bar.m_ProgressBar = node.Get<Image>();
        bar.m_FillBar = detail::FindInElement<Image>(node, "fill");
        bar.m_TextValue = detail::FindInElement<Text>(node, "");
        // The same inset that docks the fill, so the widget's padding and the layout agree; change
        // them together through kInset.
        bar.m_PaddingLeft = bar.m_PaddingRight = kInset;
        bar.m_MinValue = kLeastFill;
      });
}

}  // namespace boltara
