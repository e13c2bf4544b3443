/*
 * Drives the canvas controls with queued touches, text and keys, then steps frames and looks at
 * the events, values and positions that result. Boxes of known size are placed around the middle
 * of the screen, so the expected results can be worked out from their sizes. A small component
 * that records its pointer events tells whether a press ended in a click or was taken away.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_clip.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/text/text.h"
#include "support/ui_test.h"
#include "ui/lists/recycling_list.h"

namespace boltara {
namespace {

// Writes down all that happens to it.
class Probe : public Component, public IPressHandler, public IClickHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { events += "down "; }
  void OnPointerUp(const PointerEvent&) override { events += "up "; }
  void OnPointerClick(const PointerEvent&) override { events += "click "; }
  std::string Take() { return std::exchange(events, {}); }

  std::string events;
};

class ControlsTest : public UiTest {
 protected:
  // A box added to the canvas without an offset has its middle here, so a touch at this point
  // lands on it.
  static constexpr Vec2 kCenter{540, 1170};

  static Node& AddBox(Node& parent, Vec2 size, Vec2 position = {}) {
    Node& node = parent.AddChild();
    node.UiRect().SetSize(size).SetAnchoredPosition(position);
    node.Add<Image>();
    return node;
  }

  // A view 500 high on content 2000 high.
  ScrollView& AddScrollView() {
    auto& view = AddBox(*canvas, {500, 500}).Add<ScrollView>();
    view.BuildContent(kAxisY).UiRect().SetHeight(2000);
    return view;
  }
};

TEST_F(ControlsTest, AClickBubblesAndNeedsTheFingerToEndOnItsNode) {
  auto& probe = AddBox(*canvas, {200, 200}).Add<Probe>();
  AddBox(probe.GetNode(), {50, 50});
  // The inner box has no handlers, so its parent gets the events. The parent reaches 100 pixels to
  // either side: a finger lifted at 80 is still on it, one lifted at 300 is not.
  Drag(kCenter, kCenter + Vec2(80, 0));
  EXPECT_EQ(probe.Take(), "down up click ");
  Drag(kCenter, kCenter + Vec2(300, 0));
  EXPECT_EQ(probe.Take(), "down up ");
}

TEST_F(ControlsTest, APressIsEndedWithoutAClickWhenItIsInterrupted) {
  auto& probe = AddBox(*canvas, {200, 200}).Add<Probe>();
  const Action interruptions[] = {Input::CancelTouches, [] { EventSystem::SetEnabled(false); },
                                  [&] { probe.GetNode().SetActive(false); }};
  for (const Action& interrupt : interruptions) {
    Input::QueueDown(0, kCenter);
    Step();
    interrupt();
    // The press has to end by this frame. The real release further down must add nothing, or the
    // record would hold a second "up" or a click.
    Step();
    EventSystem::SetEnabled(true);
    Input::QueueUp(0, kCenter);
    Step();
    EXPECT_EQ(probe.Take(), "down up ");
  }

  // The last interruption left the node inactive.
  probe.GetNode().SetActive(true);
  Input::QueueDown(0, kCenter);
  Step();
  // There is nothing left to read here: the check is that a release after its target is gone does
  // no harm.
  probe.GetNode().Destroy();
  Step();
  Input::QueueUp(0, kCenter);
  Step();
}

TEST_F(ControlsTest, OnlyWhatATouchWouldReachIsClickable) {
  const auto addButton = [](Node& parent, float y) -> Node& {
    return AddBox(parent, {200, 200}, {0, y}).Add<Probe>().GetNode();
  };
  // The 300 wide box at x 130 covers -20 to 280 of this button's -100 to 100. Its middle is
  // hidden, so the reported point has to lie in the strip that is still free on the left.
  Node& halfCovered = addButton(*canvas, 0);
  addButton(*canvas, 300).Add<CanvasGroup>().blocksRaycasts = false;
  Node& clip = AddBox(*canvas, {200, 200}, {0, -800});
  clip.Add<RectClip>();
  // Spans 200 to 400 above the middle of a clip that reaches only 100, so nothing of it shows.
  addButton(clip, 300);
  // Lies wholly under the first box on the canvas above.
  addButton(*canvas, 600);
  Node& above = AddCanvas(Scenes::KeepAlive(), "Above", sort_order::kPage);
  AddBox(above, {300, 300}, {0, 600});
  AddBox(above, {300, 300}, {130, 0});

  const auto clickables = EventSystem::Clickables();
  ASSERT_EQ(clickables.size(), 1u);
  EXPECT_EQ(clickables[0].node, &halfCovered);
  TapAt(clickables[0].screenPoint);
  EXPECT_EQ(halfCovered.Get<Probe>()->Take(), "down up click ");
}

TEST_F(ControlsTest, ADragOnAButtonScrollsItsListWhichCoastsAndSpringsBack) {
  ScrollView& view = AddScrollView();
  auto& probe = AddBox(*view.content, {500, 2000}).Add<Probe>();
  // Nine pixels is still a tap: the button clicks and the list stays where it is.
  Drag(kCenter, kCenter + Vec2(0, 9));
  EXPECT_EQ(probe.Take(), "down up click ");
  EXPECT_EQ(view.NormalizedPosition().y, 1);

  Drag(kCenter, kCenter + Vec2(0, 200));
  // Once the drag scrolls the list, the button's press ends without a click.
  EXPECT_EQ(probe.Take(), "down up ");
  const auto scrolled = [&] { return view.content->UiRect().AnchoredPosition().y; };
  EXPECT_NEAR(scrolled(), 200, 25);
  Wait(5);
  // The drag covers about 200, so the rest of the way is coasting.
  EXPECT_GT(scrolled(), 500);
  EXPECT_EQ(view.Velocity(), Vec2(0));

  view.SetNormalizedPosition(kAxisY, 0);
  // Position 0 is the bottom end: 2000 of content less 500 of view leaves 1500 to scroll.
  EXPECT_EQ(scrolled(), 1500);
  Drag(kCenter, kCenter + Vec2(0, 400));
  // Past the end the content gives way by less than the finger moves: between 50 and 250 for a
  // drag of 400. Released, it springs back to exactly 1500.
  EXPECT_TRUE(scrolled() > 1550 && scrolled() < 1750) << scrolled();
  Wait(1);
  EXPECT_EQ(scrolled(), 1500);

  view.content->UiRect().SetHeight(300);
  view.SetNormalizedPosition(kAxisY, 0.5f);
  Wait(2);
  EXPECT_EQ(scrolled(), 0) << "Short content rests at the top";
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsLimits) {
  auto& slider = AddBox(*canvas, {400, 60}).Add<Slider>();
  slider.minValue = 1;
  slider.maxValue = 3;
  slider.handle = AddBox(slider.GetNode(), {40, 80});
  TapAt(kCenter + Vec2(100, 0));
  // The slider spans -200 to 200, so 100 is three quarters of the way: 1 + 0.75 * (3 - 1) = 2.5.
  EXPECT_EQ(slider.Value(), 2.5f);
  EXPECT_EQ(slider.handle->LocalPosition().x, 100);
  // The end point is the corner of the screen, far left of the slider, so the value stops at the
  // minimum.
  Drag(kCenter, {0, 0});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  auto& field = AddBox(*canvas, {600, 120}).Add<TextField>();
  field.BuildParts({}, Rgba::Hex(0), "Name");
  field.characterLimit = 6;
  // Typed before the field has focus, so it must not turn up later.
  Input::QueueText("lost");
  Step();
  Tap(field);
  EXPECT_TRUE(Input::WantsKeyboard());
  // The newline is dropped and the limit counts characters, not bytes: é, <, b, r, > and あ make
  // six, so い no longer fits. The tag is kept as plain text.
  Input::QueueText("é\n<br>あい");
  Step();
  EXPECT_EQ(field.label->PlainText(), "é<br>あ");
  EXPECT_FALSE(field.placeholder->GetNode().IsActiveSelf());

  // Backspace at the end removes あ, Home and Delete remove é, and Right steps over "<". The ü that
  // follows therefore lands between "<" and "b".
  for (const EditKey key : {EditKey::Backspace, EditKey::Home, EditKey::Delete, EditKey::Right}) {
    Input::QueueKey(key);
  }
  Input::QueueText("ü");
  Step();
  EXPECT_EQ(field.GetText(), "<übr>");

  TapAt({10, 10});
  EXPECT_FALSE(Input::WantsKeyboard());
  Tap(field);
  // This is 20 pixels inside the left edge of the 600 wide field and puts the caret before the
  // first character.
  TapAt(kCenter - Vec2(280, 0));
  Input::QueueText("x");
  Step();
  EXPECT_EQ(field.GetText(), "x<übr>");
  // A field destroyed while it has focus must give up the keyboard.
  field.GetNode().Destroy();
  Step();
  EXPECT_FALSE(Input::WantsKeyboard());
}

TEST_F(ControlsTest, TheCaretOfALongTextStaysInItsField) {
  for (const bool wrap : {false, true}) {
    auto& field = AddBox(*canvas, {400, 160}).Add<TextField>();
    field.BuildParts({.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top, .wrap = wrap},
                     Rgba::Hex(0));
    field.Focus();
    Input::QueueText("The quick brown fox jumps over the lazy dog and runs far away");
    Step(2);
    EXPECT_TRUE(field.GetNode().UiRect().WorldRect().Contains(field.caret->GetNode().Position()));
    // The caret can only stay inside if the label has moved: the text is too long for the width
    // unwrapped and for the height wrapped.
    EXPECT_NE(field.label->GetNode().UiRect().AnchoredPosition(), Vec2(0));
  }
}

TEST_F(ControlsTest, ARecyclingListHasCellsOnlyForTheRowsInView) {
  struct Rows : Object, IRecyclingListSource {
    int GetNumberOfCells() const override { return 100; }
    float GetCellViewSize(int row) const override { return row == 0 ? 50 : 200; }
    RecyclingCell& GetCellView(RecyclingList& list, int) override {
      return list.TakeCell<RecyclingCell>([](Node& node) { node.Add<RecyclingCell>(); });
    }
  } rows;
  auto& list = AddBox(*canvas, {500, 500}).Add<RecyclingList>();
  list.source = rows;
  list.ReloadData();
  const Rect view = list.GetNode().UiRect().WorldRect();
  const auto rectOf = [&](int row) { return list.CellAt(row)->GetNode().UiRect().WorldRect(); };
  // World y grows upwards, so the first row, 50 high, ends at the view's maximum.
  EXPECT_EQ(rectOf(0), (Rect{{view.min.x, view.max.y - 50}, view.max}));

  list.JumpToDataIndex(40, Ease::OutQuad, 1);
  Wait(1.1);
  EXPECT_EQ(rectOf(40).max.y, view.max.y);
  // Rows 40 and 41 fill 400 of the 500 in view and row 42 shows its upper half, so row 43 needs no
  // cell.
  EXPECT_TRUE(!list.CellAt(39) && list.CellAt(42) && !list.CellAt(43));
  // An index past the end stops at the last row, flush with the bottom of the view.
  list.JumpToDataIndex(500);
  EXPECT_EQ(rectOf(99).min.y, view.min.y);
  // At the start, 50 + 200 + 200 leaves 50 for a fourth row. Four is the most in view at once, and
  // both jumps made do with those cells.
  EXPECT_EQ(list.content->Children().size(), 4u);
}

}  // namespace
}  // namespace boltara
