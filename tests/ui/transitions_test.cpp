/*
 * Plays the enter and exit transitions of one page and measures how long the page counts as
 * animating. The fixture's page fills the canvas, so moves span the whole screen. Each test sets
 * the transitions first and then opens the page, directly or through SecondsToEnter.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "support/ui_test.h"
#include "ui/transitions/feedback_steps.h"
#include "ui/transitions/scale_queue_animation.h"
#include "ui/transitions/tween_component.h"
#include "ui/views/page.h"

namespace boltara {
namespace {

class TransitionsTest : public UiTest {
 protected:
  TransitionsTest() { node.UiRect().Stretch(); }

  double SecondsToEnter() {
    const double start = Time::Now();
    page.Open();
    // Checked once a frame, so results can be off by about a frame, which the tolerances allow
    // for.
    EXPECT_TRUE(StepUntil([this] { return !page.IsAnimating(); }));
    return Time::Now() - start;
  }

  Node& node = canvas->AddChild();
  Page& page = node.Add<Page>();
};

TEST_F(TransitionsTest, TheLatestStepEndsTheTransition) {
  auto enter = TransitionSteps().Fade(0, 1, 0.3f).Move(EAlignment::Left, EAlignment::Center, 0.4f);
  // The move now ends at 0.2 + 0.4 = 0.6 s, after the fade's 0.3 s, and so sets the length.
  enter.tweenPosition.delay = 0.2f;
  page.SetTransitions(enter, TransitionSteps().Move(EAlignment::Center, EAlignment::Bottom, 0.2f));
  page.Open();
  // The start position applies at once, even though the move itself is delayed.
  EXPECT_EQ(node.LocalPosition().x, -1080);
  EXPECT_NEAR(SecondsToEnter(), 0.6, 0.04);
  EXPECT_EQ(node.LocalPosition().x, 0);

  page.Close();
  Wait(0.3);
  EXPECT_EQ(node.LocalPosition().y, -2340);
  EXPECT_FALSE(node.IsActiveSelf() || page.IsShowing() || node.Get<CanvasGroup>()->blocksRaycasts);
}

TEST_F(TransitionsTest, EmptyEntriesAndUnusedStepsTakeNoTime) {
  // A null entry and a tween with no step in use must both be skipped, without costing even one
  // frame.
  page.enterAnimations = {nullptr, &node.Add<TweenAlphaComponent>()};
  EXPECT_EQ(SecondsToEnter(), 0);
  EXPECT_TRUE(page.IsShowing() && node.Get<CanvasGroup>()->blocksRaycasts);
}

TEST_F(TransitionsTest, AScaleQueueEndsBeforeItsLastElementHasGrown) {
  auto& queue = node.Add<ScaleQueueAnimation>();
  queue.components = {node.AddChild(), node.AddChild(), node.AddChild()};
  page.enterAnimations = {&queue};
  page.Open();
  EXPECT_FALSE(queue.components[1]->IsActiveSelf());
  // Three elements at 0.17 s each; the last one is still growing when the page counts as entered.
  EXPECT_NEAR(SecondsToEnter(), 3 * 0.17, 0.05);
  EXPECT_LT(queue.components[2]->LocalScale().x, 1);
}

TEST_F(TransitionsTest, AFeedbackSequenceHoldsOnlyForItsScaleStepsThatHaveATarget) {
  Node& title = node.AddChild();
  auto& text = title.Add<Text>("Draft");
  auto& player = node.Add<FeedbackPlayer>();
  // Has no target, so its 5 s must not be waited for; it is logged once instead.
  player.AddStep<ScaleTweenFeedback>().duration = 5;
  player.AddStep<ScaleTweenFeedback>(title).duration = 0.5f;
  player.AddStep<TextAppearFeedback>(title.Add<Typewriter>(), "Well done");
  page.enterAnimations = {&node.Add<FeedbackSequenceTransition>()};
  page.Open();
  // The old text is cleared right at the start, before the typewriter begins.
  EXPECT_EQ(text.GetText(), "");
  EXPECT_NEAR(SecondsToEnter(), 0.5, 0.02);
  EXPECT_EQ(text.GetText(), "Well done");
  EXPECT_EQ(Logged("no target"), 1);
}

}  // namespace
}  // namespace boltara
