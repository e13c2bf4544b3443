#include "ui/theme/button_id.h"

#include <stdexcept>

#include "engine/canvas/graphic.h"
#include "ui/buttons/v_button.h"

namespace boltara {
namespace {

// A finger is wider than the least button that may be drawn, 96 units: each button takes touches
// this far around its drawing, so that even the least is touched over 120.
constexpr float kTouchSlop = 12;
constexpr const char* kSlopName = "touchSlop";

// Takes touches and shows nothing.
class TouchSlop final : public Graphic {
 public:
  void Paint(Painter& /*painter*/) override {}
  bool IsClear() const override { return true; }
};

// Behind the button's own pieces, so that a button inside it keeps its touches.
Element Slop() { return Element(kSlopName).With<TouchSlop>().Stretch(Padding::All(-kTouchSlop)); }

}  // namespace

ButtonId::ButtonId(std::string name)
    : ButtonId(std::move(name), [](Node& node) {
        if (!node.Get<Pressable>()) node.Add<VButton>();
      }) {}

std::string ButtonId::FieldName(std::string_view expression) {
  const std::size_t access = expression.find_last_of(".>");
  return std::string(access == std::string_view::npos ? expression : expression.substr(access + 1));
}

Element Tappable(const ButtonId& id, Element look) {
  if (!id) throw std::invalid_argument("A button needs a name");
  return look.Name(id._name).Do(id._add).BlockTouches().Add(Slop()).Finally([](Node& node) {
    if (Node* slop = node.Find(kSlopName)) slop->SetAsFirstSibling();
  });
}

}  // namespace boltara
