#include "features/home/menu_controllers.h"

#include "contracts/scene_flow.h"
#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "ui/fly/flying_item.h"
#include "ui/popups/popups.h"

namespace boltara {

namespace {

constexpr double kBeforeFirstButton = 0.6;
constexpr double kBetweenButtons = 0.3;
constexpr double kPopupOpening = 0.5;
constexpr double kBetweenPopups = 0.3;
// Longer than any flight to a counter: something that never lands holds the queue no longer.
constexpr double kLongestFlight = 3;

}  // namespace

Task<> MenuButtonController::ShowEvent() {
  co_await Delay(kBeforeFirstButton);
  for (const Ref<IButtonCollector>& collector : Hooks()) {
    if (!IsPending(collector)) continue;
    Run(collector->ShowEvent());
    co_await Delay(kBetweenButtons);
  }
}

Task<> MenuPopupController::Show() {
  // Rewards left from an earlier run are offered as soon as the menu is up, and come first.
  co_await WaitWhile([] { return IPopupContainer::Service().HasPopupIsShowing(); });
  for (const Ref<IMenuPopup>& popup : Hooks()) {
    if (!IsPending(popup)) continue;
    popup->Show();
    co_await Delay(kPopupOpening);
    co_await WaitUntil([popup] { return !popup || popup->IsEnd(); });
    // What the popup paid may still be flying to its counter, and would cross the next one.
    const double landBy = Time::Now() + kLongestFlight;
    co_await WaitWhile([landBy] { return FlyingItem::AnyInTheAir() && Time::Now() < landBy; });
    co_await Delay(kBetweenPopups);
    if (IMainController::Service().InGameScene()) break;
  }
}

void MenuTutorialController::ShowTutorial() {
  if (IMenuTutorial* tutorial = FirstPending()) tutorial->Show();
}

Task<> MenuSwitchTabController::SwitchTab() {
  if (IMenuSwitchTabEvent* event = FirstPending()) co_await event->SwitchTab();
}

}  // namespace boltara
