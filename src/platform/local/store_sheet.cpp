/*
 * Builds the Buy or Cancel sheet on an overlay canvas of its own and remembers which button was
 * tapped. It does not close itself: whoever called Show polls Choice and then destroys the node.
 */
#include "platform/local/store_sheet.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "platform/overlay/overlay.h"
#include "platform/purchase_store.h"

namespace boltara {
namespace {

constexpr Rgba kShade{0.02f, 0.02f, 0.08f, 0.6f};
constexpr Rgba kSmallPrint = Rgba::Hex(0x5d6280);
constexpr Vec2 kSheetSize{1040, 1040};
// Its lower corners lie off the screen.
constexpr float kSunk = 60;

}  // namespace

StoreSheet& StoreSheet::Show(const StoreProduct& product) {
  const auto build = [&](Node& root) { root.Add<StoreSheet>().Build(product); };
  return *overlay::Open("StoreSheet", overlay::kStoreOrder, build).Get<StoreSheet>();
}

void StoreSheet::Build(const StoreProduct& product) {
  overlay::CoverGame(GetNode(), kShade, kShade);
  // Anchored to the bottom middle with its centre 1040 / 2 - 60 = 460 up, so the sheet spans -60
  // to 980.
  Node& sheet = overlay::AddPicture(GetNode(), "ui/rounded",
                                    {kSheetSize, {0, kSheetSize.y / 2 - kSunk}, {0.5f, 0}})
                    .GetNode();
  const auto write = [&](std::string text, float size, float y, Rgba color) {
    overlay::AddText(sheet, std::move(text), size, {{900, size * 1.5f}, {0, y}}).color = color;
  };
  overlay::AddPicture(sheet, "icon/shop", {{180, 180}, {0, 390}});
  write("Test store", 44, 260, kSmallPrint);
  write(product.id, 60, 150, overlay::kInk);
  write(product.priceText, 104, 30, overlay::kInk);
  write("This is a test purchase. No money is taken.", 40, -100, kSmallPrint);

  const auto offer = [&](const char* name, const char* plate, const char* label, bool buys) {
    // Plates 430 wide with centres at -235 and 235 leave a gap of 40 between them. The tap comes
    // after offer has returned, so buys is captured by value.
    overlay::AddButton(sheet, name, plate, label, {{430, 168}, {buys ? 235 : -235, -280}})
        .onClick.Subscribe(*this, [this, buys] { _choice = buys; });
  };
  offer("btnCancel", "ui/button_grey", "Cancel", false);
  offer("btnBuy", "ui/button_green", "Buy", true);
}

}  // namespace boltara
