/*
 * Mounts a manager with three tabs, taps two of its buttons and checks where the tabs stand during
 * and after the slide.
 */
#include "features/home/ui/menu_tab_manager.h"
#include "support/ui_test.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

using MenuTabsTest = UiTest;

TEST_F(MenuTabsTest, ATabSlidesInFromItsSideAndTheThirdIsRefused) {
  const auto layout = [](MenuTabManager& it) {
    const auto button = [&](int id) {
      return Button(ButtonOf<MenuTabButton>("tab"), "Tab", {.width = 300})
          .Set<MenuTabButton>([id](MenuTabButton& tab) { tab.tabId = id; })
          .Bind(it.btns);
    };
    return Overlay(Repeat(3, [&](int) { return Overlay().Bind(it.tabs); }),
                   Row({}, Repeat(3, button)));
  };
  auto& manager = *Mount(*canvas, Widget<MenuTabManager>("Tabs", layout)).Get<MenuTabManager>();
  Step();

  Tap(*manager.btns[0]);
  Wait(0.3);
  // Midway, tab 0 is still left of its place while tab 1 is off to the right.
  EXPECT_LT(manager.tabs[0]->LocalPosition().x, 0);
  EXPECT_GT(manager.tabs[1]->LocalPosition().x, 0);
  Tap(*manager.btns[2]);
  Wait(1);
  // The tap on the third button came during the slide and changed nothing: tab 0 arrives and is
  // the one active tab.
  EXPECT_EQ(manager.tabs[0]->LocalPosition().x, 0);
  for (const int tab : {0, 1, 2}) EXPECT_EQ(manager.tabs[tab]->IsActiveSelf(), tab == 0);
}

}  // namespace

}  // namespace boltara
