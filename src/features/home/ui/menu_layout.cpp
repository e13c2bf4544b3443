/*
 * Assembles the menu screen: a strip of three pages that scrolls sideways, with the top bar and
 * the tab bar over it. The pager and the tab bar are tied together by the IHomeNavigationScroll
 * service, which PageStrip sets and TabBar reads, so the strip has to be built first. Both take
 * their page numbers from HomePager. Other features fill the profile slot in the top bar.
 */
#include "features/home/ui/menu_layout.h"

#include "contracts/slot_names.h"
#include "engine/canvas/rect_clip.h"
#include "features/coins/ui/coin_counter.h"
#include "features/home/ui/home_navigation_scroll.h"
#include "features/home/ui/popup_setting.h"
#include "features/lives/ui/lives_counter.h"
#include "framework/slots/slots.h"
#include "ui/navigation/navigation_scroll_rect.h"
#include "ui/navigation/navigation_tab_bar.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara {

namespace {

using HomePager = HomeNavigationScrollSnapBehaviour;

// Enough to reach the screen's edge from behind a banner or a gesture bar.
constexpr float kBelowTabBar = 400;

// Sets up the pager before its pages are listed, and publishes it for the tab bar and for features
// that ask for a page.
Element PageStrip(HomePager& pager) {
  pager.startingPage = HomePager::HomePageIndex;
  pager.forceSize = true;
  pager.widthMultiplier = 1;
  pager.snapToFirst = true;
  pager.decelerationRate = 14;
  Services::Set<IHomeNavigationScroll>(pager);

  const auto page = [](Element look) { return look.FillHeight().With<RectClip>(); };
  // The order here gives the pages their indices, and has to stay shop, home, daily to agree with
  // the constants of HomePager.
  return ScrollList({.gap = 0, .padding = {}, .direction = kAxisX}, page(ShopPage()),
                    page(HomePage()), page(DailyPage()))
      .Stretch()
      .With<NavigationResponsiveScroll>()
      .Finally([&pager](Node& node) {
        // The pager does all the moving once the finger is up.
        node.Get<ScrollView>()->inertia = false;
        // Hands the pager the lists that scroll inside the pages, such as the level path,
        // including those on inactive nodes. This is done in Finally because the search looks
        // through the children of the finished strip.
        const auto lists = node.GetAllInChildren<NavigationScrollRect>(Inactive::Include);
        pager.innerScrolls.assign(lists.begin(), lists.end());
      });
}

// The spacers without a size share the free width, which keeps the lives and coins between the
// profile on the left and the settings button on the right.
Element TopBar() {
  const Element profile =
      Stack({150, 150}).Name("Profile").Do([](Node& node) { Slots::Fill(kHomeProfileSlot, node); });
  return Row({.gap = 0, .padding = {.left = 26, .right = 30, .top = 16}}, profile, Spacer(),
             LivesCounter(), Spacer(28), CoinCounter(), Spacer(),
             IconButton(ButtonOf<ButtonOpenSetting>("btnSetting"), "icon/gear"))
      .Name("TopBar")
      .Height(kTopBarHeight)
      .StretchX()
      .Dock(anchor::kTop);
}

// One tab of the bar. Both icons, 132 for the resting state and 160 for the selected one, are
// bound to the item together with the title, and a click sends the pager to the given page.
Element Tab(NavigationTabBar& bar, int page, const char* name, Sprite icon, std::string title) {
  const auto layout = [=](NavigationTabBarItem& tab) {
    // A stack of no size asks for no room of its own, so the larger icon does not push the title
    // away.
    const Element icons =
        Stack({0, 0}, Icon(icon, 132).Bind(tab.iconInActive), Icon(icon, 160).Bind(tab.iconActive));
    return Tappable(name, Column({.gap = 0}, Element(icons).FillHeight(7),
                                 Label(title, {.size = 54}).Bind(tab.title)));
  };
  // The click handler keeps a reference to the bar and reads scrollSnapRect only when clicked, so
  // the bar has to outlive its tabs.
  return Widget<NavigationTabBarItem>(name, layout)
      .FillWidth()
      .FillHeight()
      .Bind(bar.buttons)
      .OnClick([&bar, page] { bar.scrollSnapRect->LerpToPage(page); });
}

Element TabBar(NavigationTabBar& bar) {
  // The cast is unchecked: it holds because PageStrip registers a HomePager under this interface.
  // Another implementation of the service would make it undefined behaviour.
  bar.scrollSnapRect = static_cast<HomePager&>(IHomeNavigationScroll::Service());
  bar.selectedBtnFlexibleWidth = 1.25f;
  bar.selectedBtnPaddingTop = -44;
  bar.selectedBtnPaddingBottom = 8;
  bar.titlePreferedHeight = 44;
  // The selector is given the same extra height by which the bar's plate hangs below the bar, so
  // both change with the one constant.
  bar.selectorImageAddedHeight = kBelowTabBar;
  bar.selectorImageOffset = 52;
  bar.selectorImageWidthBonus = -24;
  return Row({.gap = 0}, Plate("ui/tab_bar").Stretch({.bottom = -kBelowTabBar}).BlockTouches(),
             Plate("ui/tab_raised").At(anchor::kCenter).Bind(bar.selector),
             Tab(bar, HomePager::ShopPageIndex, "btnShop", "icon/shop", "Shop"),
             Tab(bar, HomePager::HomePageIndex, "btnHome", "icon/home", "Home"),
             Tab(bar, HomePager::DailyPageIndex, "btnDaily", "icon/calendar", "Daily"))
      .Height(kTabBarHeight)
      .StretchX()
      .Dock(anchor::kBottom);
}

}  // namespace

void BuildMenuScreen(Node& scene) {
  Node& canvas = AddCanvas(scene, "MenuCanvas", sort_order::kBoard);
  // Goes first for two reasons: TabBar reads the service that PageStrip sets, and the bars have to
  // lie over the pages.
  Mount(canvas, Widget<HomePager>("Pages", PageStrip));
  Mount(canvas, SafeRoot(TopBar(), Widget<NavigationTabBar>("TabBar", TabBar)));
}

}  // namespace boltara
