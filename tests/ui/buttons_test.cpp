/*
 * Taps buttons and tabs and compares the text they leave behind. The fixture registers itself as
 * both the vibration and the tracking service, so buzzes, tracking calls and click actions append
 * to one string, which shows their order as well as their number. Tests empty that string between
 * steps with Take().
 */
#include "contracts/button_tracking.h"
#include "contracts/input.h"
#include "contracts/vibration.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "support/ui_test.h"
#include "ui/buttons/button_track_click.h"
#include "ui/buttons/ui_button_simple_tmp.h"
#include "ui/buttons/ui_tab_manager.h"
#include "ui/buttons/v_tab_manager.h"

namespace boltara {
namespace {

class ButtonsTest : public UiTest, public IVibrationService, public IButtonTracking {
 protected:
  ButtonsTest() { Services::Set<IVibrationService, IButtonTracking>(*this); }

  void PlayVibrationClick() override { happened += "buzz "; }
  void ClickButton(const std::string& placement, const std::string& name) override {
    happened += placement + "/" + name + " ";
  }

  template <class Button>
  Button& AddButton(float x = 0) {
    Node& node = canvas->AddChild();
    node.UiRect().SetSize({200, 200}).SetAnchoredPosition({x, 0});
    node.Add<Image>();
    return node.Add<Button>();
  }

  // Two tabs, "a" and "b", each with one page.
  template <class Manager, class Button>
  Manager& AddTabs() {
    const Node& node = Instantiate(*canvas, "Tabs", [this](Node& root) {
      auto& manager = root.Add<Manager>();
      for (const std::string id : {"a", "b"}) {
        // The buttons hang on the canvas itself, while the pages are children of the manager's
        // node.
        auto& button = AddButton<Button>(id == "a" ? -200 : 200);
        button.activeButton = button.GetNode().AddChild();
        manager.tabs.push_back({id, button, {root.AddChild()}, Note(id)});
      }
    });
    return *node.Get<Manager>();
  }

  Action Note(std::string what) {
    return [=, this] { happened += what + " "; };
  }
  // Returns the record and empties it, so the next expectation sees only what happened since.
  std::string Take() { return std::exchange(happened, {}); }

  std::string happened;
};

TEST_F(ButtonsTest, HastyTapsAreSwallowedInRealTime) {
  auto& button = AddButton<VButton>();
  button.tracking = true;
  button.placement = "home";
  button.nameButton = "play";
  const Subscription listener = button.RegisterOnClick(Note("listener"));
  button.GetNode().Add<ButtonTrack_Click>("home", "companion");
  // With game time stopped, the delay between taps can only run out in real time.
  Time::SetScale(0);

  Tap(button);
  EXPECT_EQ(Take(), "buzz listener home/companion home/play ");
  Wait(0.27);
  Tap(button);
  EXPECT_EQ(Take(), "");
  // The third tap follows the swallowed one by the same 0.27 seconds that was too short before. It
  // counts because the delay runs from the last accepted tap and a swallowed one does not restart
  // it.
  Wait(0.27);
  button.UnRegisterOnClick(listener);
  Tap(button);
  EXPECT_EQ(Take(), "buzz home/companion home/play ");
}

TEST_F(ButtonsTest, ADisabledButtonIsGreyAndOnlyShrinks) {
  auto& button = AddButton<UIButtonSimpleTMP>();
  button.RegisterOnClick(Note("click"));
  button.SetEnable(false);
  EXPECT_TRUE(button.m_Graphic->greyscale);
  Input::QueueDown(0, ScreenCenterOf(button.GetNode()));
  Wait(0.2);
  // The press effect still plays while the button is disabled, and the release undoes it, but
  // neither buzz nor click follows.
  EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 0.9f);
  Input::QueueUp(0, ScreenCenterOf(button.GetNode()));
  Wait(0.2);
  EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));
  EXPECT_EQ(Take(), "");

  button.SetEnable(true);
  Tap(button);
  EXPECT_EQ(Take(), "buzz click ");
}

TEST_F(ButtonsTest, PlainTabsStartOnTheFirstAndAnswerEveryTap) {
  const auto& tabs = AddTabs<VTabManager, VButtonTab>().tabs;
  Tap(*tabs[0].uiButton);
  Tap(*tabs[1].uiButton);
  // The first "a" has no buzz because it comes from the initial selection, not from a tap. Tapping
  // the tab that is already selected runs its action again.
  EXPECT_EQ(Take(), "a buzz a buzz b ");
  EXPECT_FALSE(tabs[0].tabContents[0]->IsActiveSelf());
  EXPECT_TRUE(tabs[1].tabContents[0]->IsActiveSelf());
}

TEST_F(ButtonsTest, LockableTabsIgnoreTheSelectedOneAndReportALockedOne) {
  auto& manager = AddTabs<UITabManager, UIButtonTab>();
  // An unknown id yields the first tab.
  UIButtonTab& first = *manager.GetTab("unknown").uiButton;
  UIButtonTab& second = *manager.GetTab("b").uiButton;
  manager.ClickTab(first);
  second.LockButton(true);
  second.onLock.Subscribe(owner, Note("locked"));
  Tap(first);
  Tap(second);
  // "a" appears once although the first tab is both clicked in code and tapped. The locked tab
  // reports the lock in place of its own "b".
  EXPECT_EQ(Take(), "a buzz locked ");
  EXPECT_TRUE(first.IsActive() && !second.IsActive());
}

TEST_F(ButtonsTest, InputComesBackFiveSecondsAfterTheLastDisable) {
  auto& button = AddButton<VButton>();
  IInput::Service().Disable();
  Wait(3);
  IInput::Service().Disable();
  // This ends 7.9 seconds after the first Disable but 4.9 after the second, so input is still off
  // only if the second call restarted the five seconds.
  Wait(4.9);
  Tap(button);
  EXPECT_EQ(Take(), "");
  Wait(0.1);
  Tap(button);
  EXPECT_EQ(Take(), "buzz ");

  IInput::Service().Disable();
  IInput::Service().Enable();
  // A timer left over from the Disable above would switch the event system back on during the wait
  // that follows.
  IPopupContainer::Service().DisableTouch();
  Wait(6);
  EXPECT_FALSE(EventSystem::IsEnabled()) << "Enable disarms the timer";
}

}  // namespace
}  // namespace boltara
