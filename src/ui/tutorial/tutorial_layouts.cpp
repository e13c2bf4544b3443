/*
 * Builds the node trees of the spotlight and of the tutorial popup, and binds their nodes to the
 * fields that the components work with later. In the spotlight the dark cover and the button refer
 * to each other: the cover takes the button's image as its hole, and the button keeps the cover to
 * fit that hole to each target.
 */
#include "ui/tutorial/tutorial_layouts.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/cut_out.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popup_back_drop.h"
#include "ui/theme/theme.h"
#include "ui/transitions/tween_steps.h"
#include "ui/tutorial/popup_tutorial.h"
#include "ui/tutorial/tutorial_button.h"
#include "ui/tutorial/tutorial_hand.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/ui_tutorial_click_group.h"

namespace boltara {
namespace {

// In fractions of the icon: on a width of 220 the pivot lies 82.5 from the left edge.
constexpr Vec2 kFingertip{0.375f, 0.97f};
constexpr float kHandLean = 35;
constexpr float kFadeSeconds = 0.2f;

// Reaches in from one corner of its parent, and taps.
Element HandAt(Vec2 corner) {
  const bool isLeft = corner.x < 0.5f;
  // Degrees. A corner with y below 0.5 leans by 35 and the others by 145, negative on the left:
  // (0, 0) turns by -35 and (1, 1) by 145.
  const float lean = corner.y < 0.5f ? kHandLean : 180 - kHandLean;
  Element hand = Icon("icon/hand", 220).Pivot(kFingertip).Bob(22, 0.9f);
  if (isLeft) hand.FlipX();
  // The anchor lies three tenths of the way from the corner to the centre, so (0, 0) becomes
  // (0.15, 0.15).
  return Element("Hand")
      .At(Lerp(corner, anchor::kCenter, 0.3f))
      .Rotate(isLeft ? -lean : lean)
      .Add(hand);
}

Element Hands(TutorialHand& hand) {
  return Overlay(HandAt(anchor::kTopLeft).Bind(hand.groupTopLeft),
                 HandAt(anchor::kTopRight).Bind(hand.groupTopRight),
                 HandAt(anchor::kBottomLeft).Bind(hand.groupBotLeft),
                 HandAt(anchor::kBottomRight).Bind(hand.groupBotRight));
}

Element ClickHole(UITutorialClickGroup& hole) {
  // The holder receives the copy of the target, which could otherwise take the press that is meant
  // for the button around it.
  const auto ignoreTouches = [](CanvasGroup& group) { group.blocksRaycasts = false; };
  // The icon is turned inside its own square, which leaves the rotation of `arrow` itself free for
  // the direction.
  return Tappable(FIELD(hole.button), Element())
      .Add(Overlay().Alpha(1).Set<CanvasGroup>(ignoreTouches).Bind(hole.clickHolder),
           Stack(Vec2(130), Icon("icon/arrow_gold", 130).Rotate(-90)).Bind(hole.arrow));
}

}  // namespace

TutorialManager& BuildTutorialManager(Node& node) {
  // Added before the tree is built, because the bindings below write into its fields.
  auto& manager = node.Add<TutorialManager>();
  Ref<CutOut> dark;
  Mount(node, Overlay(Overlay().With<CutOut>().Tint(PopupBackDrop::kDimColor).Bind(dark),
                      Element("tutorialButton")
                          .With<Image>(Sprite(), palette::kClear)
                          .With<TutorialButton>()
                          .Add(Widget<TutorialHand>("Hands", Hands).Bind(manager.hand))
                          .Bind(manager.tutorialButton))
                  .Alpha(1)
                  .Bind(manager.cvg)
                  .Bind(manager.container));
  // The cover and the button can be joined only after Mount, which binds them both.
  dark->hole = manager.tutorialButton->GetNode().Get<Image>();
  manager.tutorialButton->_unMask = dark;
  manager.tutorialButton->circleSprite = "ui/rounded";
  return manager;
}

void BuildPopupTutorial(PopupTutorial& popup) {
  // The dark of this popup is a button in its own tree, placed before the hole and the bubble so
  // that they lie above it.
  popup.isShowBackDrop = false;
  // No scaling: the holes are placed while it enters.
  popup.SetTransitions(TransitionSteps().Fade(0, 1, kFadeSeconds),
                       TransitionSteps().Fade(1, 0, kFadeSeconds));
  Mount(
      popup.GetNode(),
      Overlay(Tappable(FIELD(popup.btnBackground), SolidColor(PopupBackDrop::kDimColor).Stretch()),
              Overlay(Widget<UITutorialClickGroup>("ClickHole", ClickHole)
                          .Hidden()
                          .Bind(popup.clickableHoles)),
              Plate("ui/bubble")
                  .At(anchor::kBottomLeft)
                  .Add(Body("", {.size = 54})
                           .Stretch({.left = 36, .right = 36, .top = 16, .bottom = 30})
                           .Bind(popup.txt))
                  .Hidden()
                  .Bind(popup.rectText))
          .With<UIFullTutorial>()
          .Alpha(1)
          .Bind(popup.canvasGroup));
  // This button is the whole dark; if a press shrank it, the edges of the screen would be
  // uncovered.
  popup.btnBackground->scale = false;
}

}  // namespace boltara
