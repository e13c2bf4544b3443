/*
 * Swipes a pager of three pages and checks where it comes to rest, then attaches tab bars and a
 * label that follow it. The fixture mounts the pager, waits until it has initialised and from then
 * on collects the pages it reports reaching. Page n rests at a content offset of -1080 * n, so
 * offsets, pages and reports can be checked against each other.
 */
#include "engine/clip/clip_player.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "support/ui_test.h"
#include "ui/navigation/level_select_controller.h"
#include "ui/navigation/navigation_scroll_rect.h"
#include "ui/navigation/navigation_scroll_snap.h"
#include "ui/navigation/navigation_tab_bar.h"
#include "ui/navigation/plain_tab_bars.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

using Pager = BaseNavigationScrollSnapBehaviour;

// Three pages as wide as the screen, starting on the second, which holds a long list.
class NavigationTest : public UiTest {
 protected:
  void Build(const std::function<void(Pager&)>& configure = [](Pager&) {}) {
    const auto layout = [&](Pager& it) {
      it.startingPage = 1;
      it.forceSize = true;
      it.widthMultiplier = 1;
      // Runs after the defaults, so a test can override them.
      configure(it);
      // The list goes into innerScrolls, and its 9000 of content gives it room to scroll within
      // the page.
      const Element list = ScrollList<NavigationScrollRect>({}, Spacer(9000)).Bind(it.innerScrolls);
      return ScrollList({.gap = 0, .padding = {}, .direction = kAxisX}, Element().FillHeight(),
                        list, Element().FillHeight())
          .Stretch()
          .With<NavigationResponsiveScroll>();
    };
    pager = Mount(*canvas, Widget<Pager>("Pager", layout)).Get<Pager>();
    ASSERT_TRUE(StepUntil([&] { return pager->DidInit(); }));
    // Subscribed only after initialisation, so the list holds nothing from the setup.
    pager->onScrollEnded.Subscribe(owner, [this](int page) { arrivals.push_back(page); });
  }

  void Swipe(float x, int frames) { Drag({540, 1000}, {540 + x, 1000}, frames); }
  Node& Content() const { return *pager->GetNode().Get<ScrollView>()->content; }
  float Offset() const { return Content().UiRect().AnchoredPosition().x; }
  void ExpectRestOn(int page) {
    Wait(6);
    EXPECT_EQ(pager->CurrentPage(), page);
    EXPECT_NEAR(Offset(), -1080 * page, 0.2);
    // Exactly one report is expected, and taking the list empties it for the next swipe.
    EXPECT_EQ(std::exchange(arrivals, {}), std::vector{page});
  }

  Ref<Pager> pager;
  std::vector<int> arrivals;
};

TEST_F(NavigationTest, AFlickMovesOnePageAndAnyOtherDragSettlesOnTheNearest) {
  Build([](Pager& it) { it.snapToFirst = true; });
  const struct {
    float distance;
    int frames, page;
  } cases[] = {{-120, 12, 2}, {120, 12, 0}, {-120, 24, 1}, {-40, 6, 1}, {-700, 60, 2}};
  for (const auto& [distance, frames, page] : cases) {
    SCOPED_TRACE(testing::Message() << distance << " in " << frames);
    // This reset must not report an arrival, or the list checked below would hold two entries.
    pager->SetPage(1);
    Swipe(distance, frames);
    ExpectRestOn(page);
  }
}

TEST_F(NavigationTest, ASlowDragCoastsBeforeItsPageIsChosen) {
  Build();
  std::vector<int> chosen;
  pager->onScrollToPage.Subscribe(owner, [&](int page) { chosen.push_back(page); });
  // 400 is less than half a page, so a choice made at release would fall back to page 1. Page 2 is
  // reached only because the content coasts on first.
  Swipe(-400, 40);
  EXPECT_TRUE(chosen.empty());
  ExpectRestOn(2);
  EXPECT_EQ(chosen, std::vector{2});
}

TEST_F(NavigationTest, AnOutwardFlickThatCutsAGlideShortStillEndsOnThePage) {
  Build();
  pager->GetNode().Get<ScrollView>()->inertia = false;
  pager->LerpToPage(2);
  Step(3);
  // Pulls further outwards while the glide to the last page has just begun. There is no page 3 to
  // turn to, so it must finish the way to page 2 and report it once.
  Swipe(-120, 6);
  ExpectRestOn(2);
}

TEST_F(NavigationTest, AListKeepsVerticalDragsToItself) {
  Build();
  // 600 up against 100 sideways is a vertical drag. The list takes it all, and the pager must not
  // move by even the sideways part.
  Drag({540, 600}, {440, 1200}, 8);
  EXPECT_EQ(Offset(), -1080);
  EXPECT_GT(pager->innerScrolls[0]->content->UiRect().AnchoredPosition().y, 500);
}

TEST_F(NavigationTest, NarrowPagesAreCentredAndAResizeReturnsToTheStartingPage) {
  Build([](Pager& it) { it.widthMultiplier = 0.5f; });
  pager->SetPage(0);
  // Pages are 540 wide here, so page 0 has to be moved inwards to stand in the middle of the
  // screen.
  EXPECT_NEAR(ScreenCenterOf(*Content().Children()[0]).x, 540, 1);
  Screen::Resize(1600, 2000);
  Step(5);
  // The page was 0 before the resize, so 1 shows a return to the starting page and not merely a
  // kept one.
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_NEAR(ScreenCenterOf(*Content().Children()[1]).x, 800, 1);
}

TEST_F(NavigationTest, TabsAndPagesBlendHalfWayBetweenTwoPages) {
  Build();
  Node& firstPage = *Content().Children()[0];
  // The pager plays this clip according to the page's distance from the middle, so the scale shows
  // how far along it is.
  firstPage.Add<ClipPlayer>().Add(Clip("State").Scale("", {{0, 0.5f}, {2, 1, Ease::Linear}}));
  const auto tab = [](NavigationTabBarItem& it) {
    return Column({}, Icon("icon/home", 50).Bind(it.iconActive),
                  Icon("icon/home", 50).Bind(it.iconInActive), Label("Tab").Bind(it.title));
  };
  const auto layout = [&](NavigationTabBar& it) {
    it.scrollSnapRect = pager;
    // One element is used three times below, and Bind adds each item built from it to the bar's
    // buttons.
    const Element item = Widget<NavigationTabBarItem>("Tab", tab).FillWidth().Bind(it.buttons);
    return Row({.gap = 0}, Element().At({}).Bind(it.selector), item, item, item).Size(700, 200);
  };
  auto& bar = *Mount(*canvas, Widget<NavigationTabBar>("Bar", layout)).Get<NavigationTabBar>();
  Step(2);
  EXPECT_NEAR(ScreenCenterOf(*bar.selector).x, 540, 0.1);

  // Half way between page 0 at 0 and page 1 at -1080. Of the whole travel of 2160 that is a
  // quarter, the value returned below.
  pager->SetScrollPosition(-540);
  EXPECT_FLOAT_EQ(pager->InvokeScrollEvents(), 0.25f);
  for (const int index : {0, 1}) {
    const NavigationTabBarItem& item = *bar.buttons[index];
    // Both items that take part have the same blended width, which leaves 700 - 2 * 250 = 200 for
    // the third.
    EXPECT_FLOAT_EQ(item.GetNode().UiRect().Size().x, 250);
    EXPECT_EQ(item.GetNode().Get<LinearLayout>()->padding.top, -15);
    EXPECT_EQ(item.title->color.a, 0);
    EXPECT_EQ(item.iconInActive->color.a, 0.5f);
  }
  EXPECT_NEAR(ScreenCenterOf(*bar.selector).x, 540 - 350 + 125 + 150, 0.1);
  // Half way between the clip's 0.5 and 1.
  EXPECT_NEAR(firstPage.LocalScale().x, 0.75f, 0.01);
}

TEST_F(NavigationTest, TheAutomaticBarTurnsThePagesInACircleAndTheLabelFollowsAFlick) {
  Build([](Pager& it) { it.startingPage = 0; });
  const auto layout = [&](AutoSwitchNavigatorTab& it) {
    it.scrollSnapRect = pager;
    const Element dot = IconButton("dot", "icon/star").Bind(it.buttons);
    return Row({}, dot, dot, dot).Dock(anchor::kTop);
  };
  auto& bar =
      *Mount(*canvas, Widget<AutoSwitchNavigatorTab>("Bar", layout)).Get<AutoSwitchNavigatorTab>();
  bar.Initialize(3);
  for (const int page : {1, 2, 0}) {
    // A turn comes between 1.9 and 2.1 seconds after the previous glide has ended, and page 2 is
    // followed by page 0.
    Wait(1.9);
    EXPECT_FALSE(pager->IsLerping());
    Wait(0.2);
    EXPECT_EQ(pager->CurrentPage(), page);
    ASSERT_TRUE(StepUntil([&] { return !pager->IsLerping(); }));
    // The button of the page on show is disabled.
    EXPECT_FALSE(bar.buttons[page]->IsEnabled());
  }

  Node& label = Mount(*canvas, Widget<LevelSelectController>("Label", [&](auto& it) {
    it.scrollSnapBehaviour = pager;
    return Label("").Bind(it.lvlName);
  }));
  Swipe(-200, 6);
  // Read straight after the swipe with no wait, so the label names the page chosen, not the one
  // reached. Page 1 is "Level 2", as pages count from 0.
  EXPECT_EQ(label.Get<Text>()->GetText(), "Level 2");
}

}  // namespace

}  // namespace boltara
