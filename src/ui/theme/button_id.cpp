#include "ui/theme/button_id.h"

#include <optional>
#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/visible_graphics.h"
#include "ui/buttons/v_button.h"

namespace boltara {
namespace {

// A finger is wider than the least button that may be drawn, 96 units: a button that is smaller on
// the canvas than this takes touches around its drawing until they reach it.
constexpr float kLeastTouch = 120;
constexpr const char* kSlopName = "touchSlop";
int touchAreaMeasures = 0;

// How long a unit upwards in the node's own space is on the screen.
float UpwardScale(const Node& node) { return glm::length(Vec2(ToScreen(node) * Vec4(0, 1, 0, 0))); }

// Takes touches and shows nothing. It reaches no further than the least, so that a larger button
// is touched where it is drawn and a tap between two of them still lands on neither.
class TouchSlop final : public Graphic {
 public:
  void Paint(Painter& /*painter*/) override {}
  bool IsClear() const override { return true; }

 protected:
  // The button grows and shrinks with its words, its layout and the dialog that holds it. Any of
  // these changes its size or its pose, which a still screen leaves alone, so only then is its
  // reach measured again.
  void OnLateUpdate() override {
    Node* button = GetNode().Parent();
    const Measured now{button->PoseVersion(), button->UiRect().Size()};
    if (now == _measured) return;
    const Canvas* canvas = Canvas::RootOf(*button);
    if (!canvas) return;
    _measured = now;
    ++touchAreaMeasures;
    const float scale = UpwardScale(*button) / UpwardScale(canvas->GetNode());
    if (scale <= 0) return;
    const Vec2 least(kLeastTouch / scale);
    const Vec2 reach = glm::max(Vec2(0), (least - button->UiRect().Size()) / 2.0f);
    if (reach == _reach) return;
    _reach = reach;
    GetNode().UiRect().SetOffsets(-reach, reach);
  }

 private:
  struct Measured {
    unsigned pose = 0;
    Vec2 size{0};
    bool operator==(const Measured&) const = default;
  };

  Vec2 _reach{0};
  std::optional<Measured> _measured;
};

// Behind the button's own pieces, so that a button inside it keeps its touches.
Element Slop() { return Element(kSlopName).With<TouchSlop>().Stretch(); }

}  // namespace

int TouchAreaMeasures() { return touchAreaMeasures; }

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
