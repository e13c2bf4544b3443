/*
 * Lays out the key bar as a pill with the key icon drawn over its left end, and binds the nodes
 * that the bar's code resizes, scales and hides.
 */
#include "features/key_collection/ui/key_bar.h"
#include "ui/theme/theme.h"

namespace boltara::KeyCollection {
namespace {

constexpr float kIconSide = 116;
constexpr float kHeight = 76;
// The bar starts under the middle of the icon.
constexpr float kBarStart = kIconSide / 2;

}  // namespace

Element KeyCollector_BarCurrency::Look(KeyCollector_BarCurrency& bar) {
  // The pill starts at 58, the icon's middle, so the whole is 58 + 200 = 258 wide. Its pivot on
  // the left edge makes a change of width grow the pill rightwards from under the icon.
  return Stack({kBarStart + WIDTH_BAR, kIconSide},
               Plate("ui/pill")
                   .Pivot({0, 0.5f})
                   .Size(WIDTH_BAR, kHeight)
                   .At(anchor::kLeft, {kBarStart, 0})
                   .Add(Number("", {.size = 52})
                            .Stretch({.left = kIconSide / 2, .right = 16, .bottom = 4})
                            .Bind(bar.txtKeyCount))
                   .Bind(bar.barTransform),
               Icon("key_collection/key", kIconSide)
                   .At(anchor::kLeft, {kIconSide / 2, 0})
                   .Name("KeyIcon")
                   .Bind(bar.keyRoot))
      .Bind(bar.container);
}

}  // namespace boltara::KeyCollection
