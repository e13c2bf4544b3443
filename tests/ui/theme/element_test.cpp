/*
 * Builds small element trees and checks the nodes they turn into: bindings, placement, wrapping,
 * touch areas, wiring and idle motion. Elements are descriptions; Show or Mount makes nodes of
 * them, and Bind fills the test's Refs on the way. Show also runs a frame, so rectangles can be
 * read straight after it. Tests that change something later run a frame or wait before they
 * measure again.
 */
#include <stdexcept>

#include "engine/tween/node_tweens.h"
#include "theme_test.h"
#include "ui/buttons/ui_button_simple_tmp.h"
#include "ui/buttons/v_button_toggle.h"
#include "ui/buttons/v_tab_manager.h"
#include "ui/theme/idle_motion.h"

namespace boltara {
namespace {

struct Offer : Component {
  // Remembers what was bound at this moment; looking at the fields later could not tell early
  // binding from late.
  void OnCreate() override { wasCompleteAtCreation = btnCoin && txtPrice; }

  Ref<UIButtonSimpleTMP> btnCoin;
  Ref<Text> txtPrice;
  Ref<Image> imgCoin;
  std::vector<Ref<Text>> lines;
  bool wasCompleteAtCreation = false;
};

Element OfferLayout(Offer& offer) {
  // Binding to a vector appends, so two repeats give lines[0] with "0" and lines[1] with "1". The
  // button takes its node name from the field, and imgCoin is looked up by the child name "icon".
  return Column({}, Repeat(2, [&](int i) { return Body(std::to_string(i)).Bind(offer.lines); }),
                CoinButton(FIELD(offer.btnCoin), "100")
                    .Bind(offer.txtPrice)
                    .Bind(offer.imgCoin, "icon")
                    .Hidden());
}

TEST_F(ThemeTest, FieldsAreBoundBeforeTheWidgetIsCreated) {
  const Offer& offer = *Show(Widget<Offer>("Offer", OfferLayout)).Get<Offer>();

  ASSERT_TRUE(offer.wasCompleteAtCreation);
  EXPECT_EQ(offer.btnCoin->GetNode().Name(), "btnCoin");
  // Hidden switches the node off, yet its fields are bound all the same.
  EXPECT_FALSE(offer.btnCoin->GetNode().IsActiveSelf());
  EXPECT_EQ(offer.txtPrice->GetText(), "100");
  EXPECT_EQ(offer.imgCoin->GetSprite().Name(), "icon/coin");
  ASSERT_EQ(offer.lines.size(), 2);
  EXPECT_EQ(offer.lines[1]->GetText(), "1");
}

TEST_F(ThemeTest, ABindingWithoutATargetFailsAndLeavesNothing) {
  Ref<Text> text;
  // A picture carries no Text, and the pill below has no child called "price". Either is a mistake
  // in the layout, so it throws instead of leaving the Ref empty.
  EXPECT_THROW(Show(Picture("icon/coin").Bind(text)), std::logic_error);
  EXPECT_THROW(Show(Pill("1").Bind(text, "price")), std::logic_error);
  Step();
  // A failed build must take its half-made nodes with it.
  EXPECT_TRUE(canvas->Children().empty());
}

TEST_F(ThemeTest, PlacedElementsLeaveTheFlow) {
  const auto box = [] { return Stack({100, 50}); };
  // On a 1080 by 2340 screen, At puts the box's centre at the offset from the anchor: 1080 - 10
  // and 2340 - 20 give the centre (1070, 2320). Dock insets the edges instead, so there (1070,
  // 2320) is the box's top right corner. Stretch takes left, right, top, bottom: {1, 2, 3, 4}
  // gives x from 1 to 1078 and y from 4 to 2337.
  const std::pair<Element, Rect> cases[] = {
      {box().At(anchor::kTopRight, {-10, -20}), {{1020, 2295}, {1120, 2345}}},
      {box().Dock(anchor::kTopRight, {10, 20}), {{970, 2270}, {1070, 2320}}},
      {Row({}, box()).Dock(anchor::kBottomLeft, {10, 20}), {{10, 20}, {110, 70}}},
      {box().Dock(anchor::kBottom).StretchX(10, 30), {{10, 0}, {1050, 50}}},
      {Row({}, box()).Stretch({1, 2, 3, 4}), {{1, 4}, {1078, 2337}}},
  };
  for (auto [element, expected] : cases) {
    Ref<Node> node;
    // The plain box shares the column, so an element still in the flow would be pushed away from
    // the expected place. The column is stretched to make the screen's edges the reference.
    Show(Column({}, box(), element.Bind(node)).Stretch());
    EXPECT_EQ(OnScreen(node), expected);
  }
}

TEST_F(ThemeTest, LongWordsStayInsideTheirContainer) {
  const std::string words = "Some words that are far too long for the room that they are given";
  Ref<Node> body, brief, wordy;
  Node& card =
      Show(Card({}, Body(words).Bind(body),
                Row({}, Label("x3").Bind(brief), Button("btnBuy", words).Bind(wordy, "label")))
               .Width(600));
  Node& unsqueezed = Show(Label("x3"));

  EXPECT_TRUE(Encloses(OnScreen(card), OnScreen(body)));
  EXPECT_TRUE(Encloses(OnScreen(card), OnScreen(wordy)));
  // The height shows that the words wrapped to fit the width.
  EXPECT_GT(OnScreen(body).Size().y, 2 * 46);
  // The short label must keep its natural size and leave the shrinking to the long button beside
  // it.
  EXPECT_EQ(brief->UiRect().Size(), unsqueezed.UiRect().Size());
}

TEST_F(ThemeTest, ADialogFollowsItsContentAndShrinksToAShortScreen) {
  Ref<Node> frame, ribbon, extra;
  Show(DialogBox({.title = "Tall"}, Stack({400, 1400}), Stack({400, 400}).Hidden().Bind(extra))
           .Bind(frame, "frame")
           .Bind(ribbon, "Ribbon"));
  const Vec2 size = OnScreen(frame).Size();

  extra->SetActive(true);
  Step();
  // A hidden child takes neither room nor a gap. Once active it adds its own 400 and one gap to
  // the height, and nothing to the width.
  EXPECT_EQ(OnScreen(frame).Size(), size + Vec2(0, 400 + DialogOptions().gap));

  // The two stacks alone need 1800 of the 1920, before title, gaps and padding, so the dialog has
  // to shrink.
  Screen::Resize(1080, 1920);
  Step(2);
  EXPECT_TRUE(Encloses({{}, Screen::Size()}, OnScreen(frame)));
  EXPECT_TRUE(Encloses({{}, Screen::Size()}, OnScreen(ribbon)));
}

TEST_F(ThemeTest, ASmallButtonsTouchAreaFollowsItsSizeAndIsLeftAloneOnAStillScreen) {
  Ref<Node> button;
  Node& dialog = Show(Stack({400, 400}, Tappable("btnSmall", Stack({60, 60})).Bind(button)));
  const auto touch = [&] { return OnScreen(Ref<Node>(button->Find("touchSlop"))).Size(); };
  // The button is only 60 wide, so its touch area is widened to 120.
  EXPECT_EQ(touch(), Vec2(120));

  // Counts measurements to show that nothing is measured again while nothing changes.
  const int measures = TouchAreaMeasures();
  Step(30);
  EXPECT_EQ(TouchAreaMeasures(), measures);

  // A dialog that halves the button leaves its touch area as wide as a finger.
  dialog.SetLocalScale(0.5f);
  Step();
  EXPECT_EQ(touch(), Vec2(120));
  button->UiRect().SetSize({300, 100});
  Step();
  // At half scale 300 by 100 is 150 by 50 on screen: the width is enough as it is, the height is
  // raised to 120.
  EXPECT_EQ(touch(), Vec2(150, 120));
}

struct PopupNotice : Popup {};

TEST_F(ThemeTest, ADialogKeepsTapsFromTheBackdropAndItsCrossClosesIt) {
  Ref<Node> btnClose;
  Popups::Add<PopupNotice>([&](PopupNotice& popup) {
    // Makes the back drop close the popup, so a tap that fell through the dialog would be noticed.
    popup.isBackDropClickedExitPopup = true;
    Mount(popup.GetNode(), DialogBox({.title = "Notice", .close = ClosesPopup()}, Body("Hello"))
                               .Bind(btnClose, "btnClose"));
  });
  canvas->Run(IPopupContainer::Service().Push<PopupNotice>());
  ASSERT_TRUE(AwaitPopup<PopupNotice>());

  TapAt(Screen::Size() / 2.0f);
  EXPECT_FALSE(AwaitNoPopup(1));
  Tap(*btnClose);
  EXPECT_TRUE(AwaitNoPopup());
}

// Keeps the state in a plain bool, so that the base's calls are all that can change it.
struct Switch : VButtonToggle {
  void InverseState() override { on = !on; }
  bool GetCurrentState() const override { return on; }
  bool on = false;
};

TEST_F(ThemeTest, TogglesAndTabsComeWired) {
  Ref<Switch> btnSound;
  Ref<Node> first, second;
  Ref<VButtonTab> secondTab;
  Show(Column({}, Toggle(FIELD(btnSound)),
              Tabs({{"btnA", "A", Body("a").Bind(first)}, {"btnB", "B", Body("b").Bind(second)}})
                  .Bind(secondTab, "btnB")));
  Wait(1);
  // The state starts as false, so "off" shows; the first tab is open without a tap.
  EXPECT_TRUE(btnSound->GetNode().Find("off")->IsActiveSelf());
  EXPECT_TRUE(first->IsActiveSelf() && !second->IsActiveSelf());

  Tap(*btnSound);
  Tap(*secondTab);
  EXPECT_TRUE(btnSound->GetNode().Find("on")->IsActiveSelf());
  EXPECT_TRUE(!first->IsActiveSelf() && second->IsActiveSelf());
}

TEST_F(ThemeTest, IdleMotionsFollowOtherMovesAndDoNotDrift) {
  Node& node = Show(Stack({100, 100}).Rotate(10).Pulse().Bob().Sway());
  Wait(0.4);
  EXPECT_GT(node.LocalScale().x, 1);
  // The scale and the position are changed while the motions run; they must take these as their
  // new rest, not pull back to the old one.
  tween::Scale(node, Vec3(2), 0.3f);
  node.UiRect().SetAnchoredPosition({0, 300});
  Wait(5.1);

  // Switching the motions off removes their offsets, so what is left is the resting pose, which
  // shows any drift.
  for (IdleMotion* motion : node.GetAll<IdleMotion>()) motion->SetEnabled(false);
  EXPECT_FLOAT_EQ(node.LocalScale().x, 2);
  EXPECT_FLOAT_EQ(node.UiRect().AnchoredPosition().y, 300);
  EXPECT_NEAR(EulerAngles(node.LocalRotation()).z, 10, 0.01);
}

}  // namespace
}  // namespace boltara
