/*
 * Shows tooltips, toasts, tutorials and flying items through their services and components, waits
 * for their animations and taps around them. Items that count their own clicks reveal whether a
 * touch got through an overlay or was held back. Several tests make a new request, hide or destroy
 * something while an animation is still running, since the overlays share and reuse their nodes.
 */
#include "contracts/notifications.h"
#include "contracts/reward_render.h"
#include "contracts/tooltips.h"
#include "contracts/tutorial.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/text/text.h"
#include "support/ui_test.h"
#include "ui/buttons/v_button.h"
#include "ui/fly/move_to_coin.h"
#include "ui/fly/resources_attractor.h"
#include "ui/theme/theme.h"
#include "ui/toasts/notification_bar.h"
#include "ui/tooltips/tooltip_go.h"
#include "ui/tooltips/tooltip_rewards_info.h"
#include "ui/tutorial/popup_tutorial.h"
#include "ui/tutorial/ui_tutorial_click_group.h"

namespace boltara {
namespace {

class OverlayTest : public UiTest {
 protected:
  // A button, 100 pixels square, that counts its clicks.
  Node& AddItem(Vec2 screenPoint) {
    // Anchored to the bottom left corner, so a screen point can be used directly as its position.
    return Mount(*canvas, Tappable("btnItem", Icon("icon/gift", 100))
                              .At(anchor::kBottomLeft, screenPoint)
                              .OnClick([this] { ++itemClicks; }));
  }

  int itemClicks = 0;
};

class TooltipTest : public OverlayTest {
 protected:
  // From the middle of an item to its top edge. A tooltip is given the item's top and bottom
  // points.
  static constexpr Vec2 kHalfItem{0, 50};

  TooltipInfo& Show(Vec2 at, Node* board = nullptr) {
    IToolTipService::Service().ShowTooltipInfo(at + kHalfItem, at - kHalfItem,
                                               "Win levels to open this chest!", board);
    // Long enough for the bubble to have come in, so its place and size can be measured.
    Wait(0.5);
    return *Scenes::Find<TooltipInfo>();
  }
};

TEST_F(TooltipTest, ItStandsOnItsItemAndStaysOnTheScreen) {
  struct Case {
    Vec2 item;
    float pivotX;
    bool below;
  };
  // Near a side the pivot moves so that more of the bubble lies towards the middle of the screen:
  // 0.28 at x 60, 0.67 at x 1020. At y 2250 there is no room above, so it hangs below.
  for (const Case& it : {Case{{540, 1000}, 0.5f, false}, Case{{60, 1000}, 0.28f, false},
                         Case{{1020, 1000}, 0.67f, false}, Case{{540, 2250}, 0.5f, true}}) {
    TooltipInfo& tooltip = Show(it.item);
    const Rect plate = tooltip.plate->UiRect().WorldRect();
    // The flag doubles as the vertical pivot: 1 holds the bubble by its top edge when it hangs, 0
    // by its bottom edge when it stands.
    EXPECT_EQ(tooltip.m_Bubble->UiRect().Pivot(), Vec2(it.pivotX, it.below));
    EXPECT_EQ(tooltip._ArrowTop->IsActiveSelf(), it.below);
    EXPECT_TRUE(it.below ? plate.max.y < it.item.y - 50 : plate.min.y > it.item.y + 50);
    EXPECT_TRUE(plate.min.x >= 0 && plate.min.x < it.item.x) << plate.min.x;
    EXPECT_TRUE(plate.max.x <= 1080 && plate.max.x > it.item.x) << plate.max.x;
    EXPECT_FALSE(Show(it.item).IsShowing()) << "A second request hides it";
  }
}

// Only the canvas's top sends it below: a button that it covers above its item does not, and a
// bubble whose top just reaches the edge flips.
TEST_F(TooltipTest, ItHangsBelowOnlyWhenItsTopWouldPassTheCanvasTop) {
  constexpr Vec2 kItem{540, 1000};
  Node& above = AddItem(kItem + Vec2(0, 160));
  TooltipInfo& tooltip = Show(kItem, &AddItem(kItem));
  const Rect bubble = tooltip.m_Bubble->UiRect().WorldRect();
  EXPECT_TRUE(bubble.Contains(above.UiRect().WorldRect().Center()));
  EXPECT_FALSE(tooltip._ArrowTop->IsActiveSelf()) << "it hid the button above rather than hang";
  tooltip.HideTooltip();
  Wait(0.5);

  const IToolTipService& service = IToolTipService::Service();
  // The size is in canvas units, and the ratio turns it into the pixels that the item's position
  // uses.
  const float height = tooltip.m_Bubble->UiRect().Size().y * service.RatioCV();
  const float top = service.GetRectCanvas().GetNode().Position().y + service.GetLimit().y;
  for (const auto& [gap, below] : {std::pair{1.0f, false}, std::pair{0.0f, true}}) {
    // Puts the top of a standing bubble, item.y + 50 + height, exactly the gap below the limit.
    // One pixel to spare keeps it above the item, none makes it hang.
    const Vec2 item{540, top - height - gap - kHalfItem.y};
    EXPECT_EQ(Show(item)._ArrowTop->IsActiveSelf(), below) << "with a gap of " << gap;
    tooltip.HideTooltip();
    Wait(0.5);
  }
}

TEST_F(TooltipTest, ItGoesAtATouchElsewhereOrADrag) {
  Node& item = AddItem({540, 1000});
  TooltipInfo& tooltip = Show({540, 1000}, &item);
  Tap(item);
  Tap(*tooltip.plate);
  // Touches on the item or the bubble itself leave it open, and so does a drag of 20 pixels. The
  // 21 pixels below are the first distance that hides it.
  Drag({540, 1000}, {560, 1000});
  EXPECT_TRUE(tooltip.IsShowing());
  Input::QueueDown(0, {540, 1000});
  Input::QueueMove(0, {561, 1000});
  Step(2);
  EXPECT_FALSE(tooltip.IsShowing());
  // Lifts the finger so that the next bubble does not start with a touch still held down.
  Input::QueueUp(0, {561, 1000});

  Show({540, 1000}, &item);
  // With its item gone, the bubble must still notice a touch elsewhere and close.
  item.Destroy();
  TapAt({100, 100});
  EXPECT_FALSE(tooltip.IsShowing());
}

TEST_F(TooltipTest, AHideBeforeItAppearsLeavesNoBubble) {
  IToolTipService::Service().ShowTooltipInfo({540, 1000}, {540, 900}, "Hello");
  IToolTipService::Service().HideInfoTooltip();
  // If the hide did not also cancel the pending appearance, the bubble would come in during this
  // wait.
  Wait(1);
  EXPECT_EQ(Scenes::Find<TooltipInfo>()->GetNode().LocalScale().x, 0);
}

// An item tapped while the bubble of another is still coming in: that bubble has not yet begun to
// watch for touches elsewhere, and the service hides it itself.
TEST_F(TooltipTest, OneBubbleAtATime) {
  const auto shown = [] {
    std::vector<const TooltipInfo*> bubbles;
    for (const TooltipInfo* tip : Scenes::FindAll<TooltipInfo>()) {
      // A hidden bubble may remain in the scene at scale zero, so being found is not enough to
      // count as shown.
      if (tip->GetNode().IsActiveInHierarchy() && tip->GetNode().WorldScale().x > 0.01f)
        bubbles.push_back(tip);
    }
    return bubbles;
  };
  IToolTipService& tips = IToolTipService::Service();
  const auto info = [&tips] { tips.ShowTooltipInfo({300, 1000}, {300, 900}, "A chest", nullptr); };
  const auto go = [&tips] { tips.ShowTooltipGo({700, 1000}, {700, 900}, "Candies", [] {}); };
  // With 0 the second request comes in the same frame as the first, with 1 a frame into its
  // appearance.
  for (const int frames : {0, 1}) {
    info();
    Step(frames);
    go();
    Wait(1);
    ASSERT_EQ(shown().size(), 1u) << frames;
    EXPECT_EQ(shown()[0], Scenes::Find<TooltipGo>());
    info();
    Wait(1);
    ASSERT_EQ(shown().size(), 1u) << frames;
    EXPECT_NE(shown()[0], Scenes::Find<TooltipGo>());
    // Without this, the next round's first request would be a second one for the same bubble and
    // would hide it.
    tips.HideInfoTooltip();
    Wait(1);
  }
}

TEST_F(TooltipTest, GoRunsItsActionAndHides) {
  int went = 0;
  IToolTipService::Service().ShowTooltipGo({540, 1000}, {540, 900}, "Locked", [&] { ++went; });
  Wait(0.5);
  Tap(*Scenes::Find<TooltipGo>()->_BtnGo);
  EXPECT_EQ(went, 1);
  // Checked right after the tap with no wait, so the bubble counts as hidden as soon as its action
  // has run.
  EXPECT_FALSE(Scenes::Find<TooltipGo>()->IsShowing());
}

TEST_F(TooltipTest, RewardsFillAGrid) {
  struct Render : Component, IRewardRender {
    // Keeps the amount so that the test can tell which data a cell was last given.
    void SetData(const GameRewardData& data) override { amount = data.amount; }
    int amount = 0;
  };
  // The tooltip builds its cells from the template at this path, so the test's own component
  // stands in each of them.
  UiTemplates::Add(IRewardRender::kTemplatePath, [](Node& node) { node.Add<Render>(); });
  for (const auto& [rewards, shown, columns] :
       {std::tuple{7, 7, 4}, {1, 1, 1}, {2, 2, 2}, {5, 5, 3}, {11, 8, 4}}) {
    IToolTipService::Service().ShowTooltipRewardsInfo(
        {540, 1000}, {540, 900}, std::vector(rewards, GameRewardData{.amount = rewards}));
    Wait(0.5);
    const std::vector<Render*> renders = Scenes::FindAll<Render>();
    ASSERT_EQ(std::ssize(renders), shown);
    // The amount equals this round's count, so a cell that kept data from the round before would
    // fail.
    EXPECT_EQ(renders.back()->amount, rewards);
    const float top = renders.front()->GetNode().Position().y;
    // Counts the cells level with the first one, which is the length of the top row.
    EXPECT_EQ(
        std::ranges::count(renders, top, [](Render* it) { return it->GetNode().Position().y; }),
        columns);
    auto& tooltip = *Scenes::Find<TooltipRewardsInfo>();
    EXPECT_FALSE(tooltip.m_TxtContent->GetNode().IsActiveSelf());
    // A request while it is still open would hide it instead of showing the next set.
    tooltip.HideTooltip();
  }
}

TEST_F(OverlayTest, ToastsOverlapLetTouchesThroughAndAreReused) {
  Node& item = AddItem({540, 1200});
  INotificationService::Service().ShowNotification("One");
  Wait(0.5);
  INotificationService::Service().ShowNotification("Two");
  const auto bars = Scenes::FindAll<NotificationBar>();
  ASSERT_EQ(bars.size(), 2u);
  // The second toast pushes the first up without fading it, so both can be read.
  EXPECT_NEAR(bars[0]->GetNode().LocalPosition().y, 77, 1);
  EXPECT_EQ(bars[0]->GetNode().Get<CanvasGroup>()->alpha, 1);
  // The item lies behind the toasts, near the middle of the screen, and still gets its click.
  Tap(item);
  EXPECT_EQ(itemClicks, 1);

  // The first toast is now 2.1 seconds old and free again, the second only 1.6. "Three" must
  // therefore take over the first bar and start from the resting place, not from the raised one.
  Wait(1.6);
  INotificationService::Service().ShowNotification("Three");
  EXPECT_EQ(bars[0]->txtNotification->GetText(), "Three");
  EXPECT_EQ(bars[0]->GetNode().LocalPosition().y, 0);
  Wait(2.1);
  EXPECT_FALSE(Scenes::Find<NotificationBar>());
}

TEST_F(OverlayTest, OnlyTheSpotlightCanBePressedAndItsActionMayShowTheNext) {
  Node& first = AddItem({200, 1000});
  // Held by a Ref because its action destroys it, after which the Ref tests false.
  const Ref<Node> second = AddItem({800, 1000});
  auto& tutorial = ITutorialService::Service();
  const Action destroySecond = [&] { second->Destroy(); };
  tutorial.ShowTutorial(
      first, [&] { tutorial.ShowTutorial(*second, destroySecond, ETutorialDirection::TopLeft); },
      ETutorialDirection::BotRight);
  Wait(1);
  EXPECT_GT(first.LocalScale().x, 1.1f);
  // Outside the spotlight, so nothing may happen. If this tap ran the second item's action, the
  // node would be gone before its turn.
  Tap(*second);
  Tap(first);
  Wait(1);
  EXPECT_EQ(first.LocalScale(), Vec3(1));
  EXPECT_GT(second->LocalScale().x, 1.1f);
  Tap(*second);
  EXPECT_FALSE(second);
  // Taps on a spotlit item run the tutorial's action, not the item's own click.
  EXPECT_EQ(itemClicks, 0);
  // With the tutorial over, the same item answers normally again.
  Tap(first);
  EXPECT_EQ(itemClicks, 1);
}

TEST_F(OverlayTest, TheTutorialPopupCopiesItsTargetsAndEachAnswersOnce) {
  auto& tutorial = ITutorialService::Service();
  Node& moving = AddItem({200, 1000});
  Node& large = AddItem({800, 1000});
  large.SetLocalScale(2);
  std::string pressed;
  const TutorialData step{.onClickBackground = [&] { pressed += "-"; },
                          .isFollowClickHoles = true,
                          .clickHoles = {moving, large},
                          .onClicked = {[&] { pressed += "a"; }, [&] { pressed += "b"; }},
                          .arrowDirection = TutorialData::TutorialArrowDirection::Left,
                          .txtScreenPoint = {540, 800}};
  // Repeated setups and shows, before and after the popup opens, must still end in a single popup.
  tutorial.SetupPopupTutorial(step);
  tutorial.TemporaryHidePopup(true);
  tutorial.ShowPopupTutorial();
  tutorial.ShowPopupTutorial();
  tutorial.SetupPopupTutorial(step);
  tutorial.SetupPopupTutorial(step);
  const auto popup = AwaitPopup<PopupTutorial>();
  EXPECT_EQ(IPopupContainer::Service().ActivePopups().size(), 1u);
  EXPECT_EQ(ScreenCenterOf(*popup->rectText), Vec2(540, 800));
  ASSERT_EQ(popup->clickableHoles.size(), 2u);
  const UITutorialClickGroup& hole = *popup->clickableHoles[1];
  ASSERT_EQ(hole.clickHolder->Children().size(), 1u);
  // The copy matches the target as seen on screen, including its scale of 2, not just its nominal
  // size.
  EXPECT_EQ(hole.clickHolder->Children()[0]->UiRect().WorldRect(), large.UiRect().WorldRect());
  // Doubled to 200 wide around x 800, the item begins at 700, and an arrow on its left stands
  // before that.
  EXPECT_LT(hole.arrow->Position().x, 700);

  // The hole must follow the moved item, and the loss of the other target must not stop it.
  moving.SetPosition({300, 500, 0});
  large.Destroy();
  Step(2);
  // The first tap presses the hole. The second, on the same spot, finds it already used and counts
  // as a press on the background, giving "a-".
  for (int i = 0; i < 2; ++i) {
    TapAt({300, 500});
    Wait(kClickDelay);
  }
  EXPECT_EQ(pressed, "a-");
  // The copies take the taps, so the real items register none.
  EXPECT_EQ(itemClicks, 0);

  tutorial.HidePopupTutorial();
  EXPECT_TRUE(AwaitNoPopup());
  // Shows again from the data of the earlier setup, although one of its targets no longer exists.
  tutorial.ShowPopupTutorial();
  EXPECT_TRUE(AwaitPopup<PopupTutorial>());
}

class FlyTest : public OverlayTest {
 protected:
  // The counter and the attractor are initialised before this body, in the order in which they are
  // declared.
  FlyTest() { attractor.BuildParts(counter, "icon/star"); }

  Task<> Burst(int count) {
    // The action runs once for each item that lands, so hits counts landings, not bursts.
    return attractor.Attractor(count, {300, 600}, 75, [this] { ++hits; });
  }

  Node& counter = AddItem({900, 2200});
  ResourcesAttractor& attractor = canvas->Add<ResourcesAttractor>();
  int hits = 0;
};

TEST_F(FlyTest, ItemsLandOneByOneAndAreReused) {
  for (int round = 0; round < 2; ++round) {
    hits = 0;
    const Task<> burst = Burst(5);
    Wait(1.35);
    EXPECT_EQ(hits, 0);
    Wait(0.3);
    // At 1.65 seconds some of the five have landed and some are still on their way, so the task
    // may not be finished.
    EXPECT_TRUE(hits > 1 && hits < 5 && !burst.IsDone()) << hits;
    Wait(0.3);
    EXPECT_TRUE(hits == 5 && burst.IsDone());
  }
  const auto items = Scenes::FindAll<ResourcesAttractorItem>(Inactive::Include);
  // Hidden items are included. Ten here would mean that the second burst built its own instead of
  // taking the first one's.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_LT(glm::distance(items[0]->GetNode().Position(), counter.Position()), 0.1f);
}

TEST_F(FlyTest, NothingHitsForNoItemsOrADestroyedOne) {
  const Task<> none = Burst(0);
  Wait(0.15);
  EXPECT_TRUE(none.IsDone());

  const Task<> one = Burst(1);
  Wait(1);
  // One second in, the item is still flying, as the first landing comes after 1.35 seconds. The
  // task must then end by itself and without a hit.
  Scenes::Find<ResourcesAttractorItem>()->GetNode().Destroy();
  Wait(1);
  EXPECT_TRUE(one.IsDone());
  EXPECT_EQ(hits, 0);
}

TEST_F(FlyTest, MoveToCoinFliesAgainAfterAnInterruption) {
  Node& coin = Instantiate(*canvas, "Coin",
                           [&](Node& node) { node.Add<MoveToCoin>().destination = counter; });
  Step(5);
  // Switched off and on in mid-flight, the coin must start again and not stay where it was
  // stopped.
  coin.SetActive(false);
  coin.SetActive(true);
  EXPECT_TRUE(StepUntil([&] { return glm::distance(coin.Position(), counter.Position()) < 1; }, 1));
  // The coin switches itself off in the frame after it arrives.
  Step();
  EXPECT_FALSE(coin.IsActiveSelf());
  // The test sets no curve, so these two keys are the component's own default.
  EXPECT_EQ(coin.Get<MoveToCoin>()->animationCurve.keys.size(), 2u);
}

}  // namespace
}  // namespace boltara
