#include "board/dovez/dovez.h"
#include "board/tutorial/tutorial_controller.h"
#include "engine/tween/node_tweens.h"
#include "ui/sort_order.h"
#include "ui/theme/lettering.h"
#include "ui/theme/pictures.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

constexpr Vec2 kFingertip{0.375f, 0.97f};
constexpr float kHandSize = 210;

// Starts a tween of its node whenever that is shown.
class MoveWhileShown : public Component {
 public:
  explicit MoveWhileShown(Tween (*start)(Node&)) : _start(start) {}

 protected:
  void OnEnable() override { _start(GetNode()); }
  void OnDisable() override { tween::Kill(GetNode()); }

 private:
  Tween (*_start)(Node&);
};

Tween PopIn(Node& node) { return tween::Scale(node, 1, 0.35f).From(0.6f).SetEase(Ease::OutBack); }

Tween Press(Node& node) {
  return tween::Scale(node, 0.84f, 0.45f)
      .From(1.0f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Loop::Yoyo);
}

Tween Swipe(Node& node) {
  constexpr float kReach = 210;
  return tween::LocalMoveX(node, kReach, 0.9f)
      .From(-kReach)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Loop::Yoyo);
}

Element Hand(Tween (*motion)(Node&)) {
  return Icon("icon/hand", kHandSize).Pivot(kFingertip).Rotate(22).With<MoveWhileShown>(motion);
}

// It takes the place of the level page's top bar, which the tutorial level does not show.
Element Hint(Sprite picture, std::string text) {
  return Card({.gap = 24, .padding = Padding::All(30), .direction = kAxisX},
              Icon(std::move(picture), 112), Body(std::move(text), {.size = 52}).MaxWidth(760))
      .At(anchor::kTop, {0, -122})
      .With<MoveWhileShown>(PopIn);
}

template <class... Children>
Element Step(std::string name, Ref<TutorialStep>& field, const Children&... children) {
  return Overlay(children...)
      .Name(std::move(name))
      .template With<TutorialStep>()
      .Hidden()
      .Bind(field);
}

}  // namespace

TutorialController& BuildTutorial(Node& levelNode, Dovez* screw) {
  auto& tutorial = levelNode.Add<TutorialController>(screw);
  Mount(AddCanvas(levelNode, "Tutorial", sort_order::kBoard + 1),
        SafeRoot(Step("step1", tutorial.step1, Hint("icon/screw", "Tap a screw to take it out!")),
                 Step("step2", tutorial.step2, Hint("icon/retry", "Drag to turn the model!"),
                      Element("Swipe").At(anchor::kCenter, {0, 60}).Add(Hand(Swipe))),
                 Step("step3", tutorial.step3, Hint("icon/trophy", "Fill all the boxes to win!")),
                 Element("handRoot").Hidden().Bind(tutorial.handRoot).Add(Hand(Press))));
  return tutorial;
}

}  // namespace boltara
