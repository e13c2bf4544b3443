/*
 * Builds the tutorial's canvas over the board and ties it to a new TutorialController. Bind fills
 * the controller's references as the tree is mounted, and the steps and the hand start hidden, so
 * nothing is taught until StartTutorial shows the first step. The hands animate themselves through
 * MoveWhileShown, whichever step shows them.
 */
#include "board/dovez/dovez.h"
#include "board/scene/board_scene.h"
#include "board/tutorial/tutorial_controller.h"
#include "engine/tween/node_tweens.h"
#include "ui/sort_order.h"
#include "ui/theme/lettering.h"
#include "ui/theme/pictures.h"
#include "ui/toolkit.h"
#include "ui/widgets/fixed_texts.h"

namespace boltara {
namespace {

// As a fraction of the picture. With the pivot here, the hand turns and shrinks about its
// fingertip, which stays on the spot pointed at.
constexpr Vec2 kFingertip{0.375f, 0.97f};
constexpr float kHandSize = 210;

// Starts a tween of its node whenever that is shown.
class MoveWhileShown : public Component {
 public:
  explicit MoveWhileShown(Tween (*start)(Node&)) : _start(start) {}

 protected:
  void OnEnable() override { _start(GetNode()); }
  // The tweens loop for ever, so hiding has to end them. Killing by node means that the Tween from
  // _start need not be kept.
  void OnDisable() override { tween::Kill(GetNode()); }

 private:
  Tween (*_start)(Node&);
};

Tween Press(Node& node) {
  return tween::Scale(node, 0.84f, 0.45f)
      .From(1.0f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Loop::Yoyo);
}

Tween Swipe(Node& node) {
  // Reached on both sides of the parent's centre: from -210 to 210, a sweep of 420 in 0.9 seconds,
  // then back.
  constexpr float kReach = 210;
  return tween::LocalMoveX(node, kReach, 0.9f)
      .From(-kReach)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Loop::Yoyo);
}

Element Hand(Tween (*motion)(Node&)) {
  return Icon("icon/hand", kHandSize).Pivot(kFingertip).Rotate(22).With<MoveWhileShown>(motion);
}

Element Hint(Sprite picture, std::string text) {
  return PopIn(Card({.gap = 28, .padding = {36, 48, 28, 28}, .direction = kAxisX},
                    Icon(std::move(picture), 120),
                    Body(std::move(text), {.size = 54}).MaxWidth(780)))
      .At(anchor::kBottom, {0, kBoardBoosterBarHeight / 2 - 10});
}

// The tutorial level shows no level page, so its title and the bar for the hints are drawn here.
Element Surround() {
  // The plate is made this much taller and pushed down by as much, so its top edge stays at the
  // bar's height while the rest runs on below the safe area.
  constexpr float kUnderhang = 400;
  return Overlay(Title("", {.size = 76}).With<TextCurrentLevel>().At(anchor::kTop, {0, -104}),
                 Plate("ui/bottom_bar")
                     .Height(kBoardBoosterBarHeight + kUnderhang)
                     .Dock(anchor::kBottom, {0, -kUnderhang})
                     .StretchX(-8, -8));
}

template <class... Children>
Element Step(std::string name, Ref<TutorialStep>& field, const Children&... children) {
  // The field is bound by reference, so it must be the controller's own member and not a copy.
  // ShowStep later switches the node that carries the TutorialStep.
  return Overlay(children...)
      .Name(std::move(name))
      .template With<TutorialStep>()
      .Hidden()
      .Bind(field);
}

}  // namespace

TutorialController& BuildTutorial(Node& levelNode, Dovez* screw) {
  auto& tutorial = levelNode.Add<TutorialController>(screw);
  // The controller is added before this, since the tree binds into its fields.
  Mount(AddCanvas(levelNode, "Tutorial", sort_order::kBoard + 1),
        SafeRoot(Surround(),
                 Step("step1", tutorial.step1, Hint("icon/screw", "Tap a screw to take it out!")),
                 Step("step2", tutorial.step2, Hint("icon/retry", "Drag to turn the model!"),
                      Element("Swipe").At(anchor::kCenter, {0, 60}).Add(Hand(Swipe))),
                 Step("step3", tutorial.step3, Hint("icon/trophy", "Fill all the boxes to win!")),
                 Element("handRoot").Hidden().Bind(tutorial.handRoot).Add(Hand(Press))));
  return tutorial;
}

}  // namespace boltara
