/*
 * Switches between tabs that lie in one place, either at once or by sliding the old one out while
 * the new one comes in. OnCreate ties the buttons to ClickTab and shows the starting tab.
 * _currentTabIndex is the shared state: it gives the direction of a slide and tells DisplayBtn
 * which button to light, so it is updated before DisplayBtn runs.
 */
#include "features/home/ui/menu_tab_manager.h"

#include "contracts/notifications.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

namespace {

constexpr int kStartingTab = 1;
constexpr int kUnavailableTab = 2;
constexpr float kScreensOut = 1.2f;
constexpr float kSlideSeconds = 0.5f;

// Ends a slide still running on the tab first, or two tweens would write the same x.
Tween Slide(Node& tab, float x) {
  tween::Kill(tab);
  return tween::LocalMoveX(tab, x, kSlideSeconds).SetEase(Ease::InQuart);
}

}  // namespace

void MenuTabButton::ShowLook(bool isSelected) {
  for (const Ref<Node>& node : groupActive) node->SetActive(isSelected);
  for (const Ref<Node>& node : groupInActive) node->SetActive(!isSelected);
}

void MenuTabManager::OnCreate() {
  // The width is read once, here. On a screen 1080 wide a tab waits or leaves at 1.2 * 1080 =
  // 1296, fully out of sight.
  _outPosition = kScreensOut * Screen::Size().x;
  for (const Ref<MenuTabButton>& button : btns) {
    button->RegisterOnClickTab(*this, [this](int index) { ClickTab(index); });
  }
  ShowTabInstant(kStartingTab);
}

void MenuTabManager::ClickTab(int index) {
  // A click on the open tab puts it back in place without a slide.
  index == _currentTabIndex ? ShowTabInstant(index) : ShowTabAnimate(index);
}

// Exactly one tab stays active if the index is valid. With an index outside the list all are
// switched off and _currentTabIndex keeps its old value.
void MenuTabManager::ShowTabInstant(int index) {
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i]->SetActive(i == index);
    if (i != index) continue;
    _currentTabIndex = index;
    // The tab may be in the middle of a slide, which would otherwise move it away again from the
    // place set next.
    tween::Kill(*tabs[i]);
    tabs[i]->SetLocalPosition(Vec3(0));
  }
  DisplayBtn();
}

void MenuTabManager::ShowTabAnimate(int index) {
  // Comes before any change of state, so the open tab and its button stay as they are.
  if (index == kUnavailableTab) {
    return INotificationService::Service().ShowNotification("Coming soon!");
  }
  // With no tab open yet there is nothing to slide out, and kNoTab could not be used as an index
  // below.
  if (index == _currentTabIndex || _currentTabIndex == kNoTab) return ShowTabInstant(index);

  Node& incoming = *tabs.at(index);
  Node& outgoing = *tabs[_currentTabIndex];
  // A lower index enters from the left and pushes the old tab out to the right, a higher one the
  // reverse. From tab 1 to tab 0 at a width of 1080, the new tab starts at -1296 and the old one
  // ends at 1296.
  const float entrance = index < _currentTabIndex ? -_outPosition : _outPosition;
  _currentTabIndex = index;
  incoming.SetActive(true);
  incoming.SetLocalPosition({entrance, 0, 0});
  Slide(incoming, 0);
  // The old tab stays active until it is out of sight, or it would vanish at the start of its
  // slide.
  Slide(outgoing, -entrance).OnComplete([&outgoing] { outgoing.SetActive(false); });
  DisplayBtn();
}

void MenuTabManager::DisplayBtn() {
  for (const Ref<MenuTabButton>& button : btns) {
    button->tabId == _currentTabIndex ? button->ShowBtn() : button->HideBtn();
  }
}

}  // namespace boltara
