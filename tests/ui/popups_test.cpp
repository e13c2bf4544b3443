/*
 * Drives the popup stack and the page container through frames and taps, and checks what is on
 * top, who learns of a close and what remains after a failure. The fixture registers builders for
 * the popups that several tests share; a test then opens one through App or pushes it straight
 * onto the stack. An opened popup is still entering for a while, so tests either wait for it with
 * AwaitPopup or look at the half-entered state on purpose. A Ref turns false once its target is
 * destroyed, which is how the tests see that a popup or page has gone.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "support/ui_test.h"
#include "ui/app.h"
#include "ui/guards.h"
#include "ui/popups/popup_back_drop.h"
#include "ui/popups/v_button_close_popup.h"
#include "ui/transitions/tween_steps.h"
#include "ui/views/page_container.h"

namespace boltara {
namespace {

class PopupPlain : public Popup {
 public:
  Ref<VButton> btnClose;
};

class PopupAsk : public PopupT<Action> {
 public:
  // Waits for the exit before running the action, so whatever the action does happens after this
  // popup has left. The data is read after the wait, not before it.
  Task<> Accept() {
    co_await Exit();
    PopupData()();
  }

  Ref<VButton> btnAccept;
};

class PopupKept : public PopupT<int> {};

// Notes its first frame, and that of a child, beside its entrance.
class PopupTraced : public Popup {
 public:
  struct Child : Component {
    // Holds a reference, so the string must outlive the component.
    explicit Child(std::string& trace) : trace(trace) {}
    void OnStart() override { trace += "child started "; }
    std::string& trace;
  };

  // Has to be set while the popup is being built, since OnStart writes through it without a check.
  std::string* trace = nullptr;

 protected:
  void OnStart() override { *trace += "popup started "; }
  void EndEnter() override {
    // The base goes first, so "entered" is noted once its own end of the entrance is done.
    Popup::EndEnter();
    *trace += "entered ";
  }
};
// Its end opens the next popup a while after it has gone.
class PopupThenNext : public Popup {
 protected:
  void EndExit() override {
    Popup::EndExit();
    // Detached because the popup is about to be destroyed, and a task bound to it would end with
    // it.
    RunDetached(OpenNext());
  }

 private:
  // Touches no member after the delay; the popup no longer exists when the coroutine resumes.
  Task<> OpenNext() {
    co_await Delay(0.5);
    co_await App::ShowPopup<PopupPlain>();
  }
};

class PageA : public Page {};
class PageB : public Page {};

template <class Button>
Button& AddButton(View& view) {
  Node& node = view.GetNode().AddChild("Button");
  node.UiRect().SetSize({200, 200});
  node.Add<Image>();
  return node.Add<Button>();
}

void BuildPlain(PopupPlain& popup) { popup.btnClose = AddButton<VButtonClosePopup>(popup); }

class PopupsTest : public UiTest {
 protected:
  // Far enough out that a tap here meets the back drop and not a button.
  static constexpr Vec2 kCorner{20, 20};

  PopupsTest() {
    Popups::Add<PopupPlain>(BuildPlain);
    Popups::Add<PopupAsk>([](PopupAsk& popup) {
      popup.btnAccept = AddButton<VButton>(popup);
      popup.btnAccept->RegisterOnClick(popup, &PopupAsk::Accept);
    });
    Popups::Add<PopupKept>([](PopupKept& popup) {
      // The chained assignment turns on all three: the instance is kept for reuse, a tap on the
      // back drop closes it, and the hint to tap is shown.
      popup.recyclePopup = popup.isBackDropClickedExitPopup = popup.isShowTextTapToContinue = true;
    });
  }

  static IPopupContainer& Stack() { return App::PopupContainer(); }
  static float Alpha(const Component& it) { return it.GetNode().Get<CanvasGroup>()->alpha; }
};

TEST_F(PopupsTest, TwoOpenedInOneFrameBothShowAndTheUpperCoversTheLower) {
  int accepted = 0;
  App::OpenPopup<PopupPlain>();
  App::OpenPopup<PopupAsk>([&] { ++accepted; });
  const auto upper = AwaitPopup<PopupAsk>();
  const auto lower = AwaitPopup<PopupPlain>();
  // Waiting for the upper popup must not have left the lower one half faded or half scaled.
  EXPECT_EQ(Alpha(*lower), 1);
  EXPECT_EQ(lower->GetNode().LocalScale(), Vec3(1));
  EXPECT_EQ(ViewOf(*EventSystem::ClickTargetAt(kCorner)), upper.Get());

  const Ref<PopupBackDrop> backDrop = upper->BackDrop();
  // The corner tap must leave the popup open, or the tap on its button would have nothing to
  // accept.
  TapAt(kCorner);
  Tap(*upper->btnAccept);
  // Still 0 right after the tap, because Accept is waiting for the exit; it becomes 1 by the time
  // the popup is gone.
  EXPECT_EQ(accepted, 0);
  ASSERT_TRUE(StepUntil([&] { return !upper; }));
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(backDrop);

  Tap(*lower->btnClose);
  EXPECT_TRUE(AwaitNoPopup());
}

TEST_F(PopupsTest, APopupAndItsChildrenHaveTheirFirstFrameBeforeTheyHaveEntered) {
  // Without transitions the entrance has nothing to wait for, which is the case where "entered"
  // could overtake the first frame.
  for (const bool animated : {false, true}) {
    std::string trace;
    canvas->Run(Stack().Push<PopupTraced>([&trace, animated](PopupTraced& popup) {
      popup.trace = &trace;
      popup.GetNode().AddChild("Child").Add<PopupTraced::Child>(trace);
      if (!animated) popup.SetTransitions({}, {});
    }));
    const auto popup = AwaitPopup<PopupTraced>();
    EXPECT_EQ(trace, "popup started child started entered ") << animated;
    popup->Close();
    EXPECT_TRUE(AwaitNoPopup());
  }
}

TEST_F(PopupsTest, AFlowStartedAtTheEndOfAnExitOutlivesThePopup) {
  Popups::Add<PopupThenNext>([](PopupThenNext&) {});
  App::OpenPopup<PopupThenNext>();
  const auto popup = AwaitPopup<PopupThenNext>();
  popup->Close();
  ASSERT_TRUE(StepUntil([&] { return !popup; }));
  // The popup has gone but the half-second delay is still running, so the next one must not exist
  // yet.
  EXPECT_FALSE(Stack().GetPopup<PopupPlain>());
  EXPECT_TRUE(AwaitPopup<PopupPlain>());
}

TEST_F(PopupsTest, AnEntranceIgnoresTouchesAndExitsAndOutlivesItsCaller) {
  Node& caller = canvas->AddChild();
  // Runs the push as a task of the caller's node, so destroying the node ends the wait but must
  // not end the entrance.
  caller.Run([]() -> Task<> { co_await App::ShowPopup<PopupPlain>(); });
  const Ref<PopupPlain> popup = Stack().GetPopup<PopupPlain>();
  caller.Destroy();
  // Both the tap and HideAll come during the entrance and must be dropped, not queued: a second
  // later the popup is still showing. The same HideAll works once the entrance is over.
  Tap(*popup->btnClose);
  Stack().HideAll();
  Wait(1);
  EXPECT_TRUE(popup->IsShowing() && !popup->IsAnimating());
  Stack().HideAll();
  EXPECT_TRUE(AwaitNoPopup());
}

// Whoever awaits the push goes after the popup, and so ends the entrance of a popup already gone.
TEST_F(PopupsTest, ClosingTheGameWhileAPopupEntersIsQuiet) {
  App::OpenPopup<PopupPlain>();
  canvas->AddChild().Run([]() -> Task<> { co_await App::ShowPopup<PopupAsk>(); });
  // Two frames are enough for both popups to exist and too few for either to finish entering.
  Step(2);
  ASSERT_TRUE(Stack().GetPopup<PopupPlain>()->IsAnimating());
  ASSERT_TRUE(Stack().GetPopup<PopupAsk>()->IsAnimating());
  // Tears everything down with both entrances pending. Nothing is expected after it; the test
  // passes if the teardown itself goes quietly.
  engine.reset();
}

TEST_F(PopupsTest, ARecyclablePopupPushedWhileItExitsClosesAndComesBack) {
  App::OpenPopup<PopupKept>(1);
  const auto popup = AwaitPopup<PopupKept>();
  EXPECT_TRUE(popup->BackDrop()->txtTapToContinue->GetNode().IsActiveInHierarchy());
  TapAt(kCorner);
  ASSERT_TRUE(popup->IsExiting());

  App::OpenPopup<PopupKept>(2);
  // Taken after the second push, yet it stands for the first showing: it is done a second later,
  // while the popup is already showing again.
  const Task<> closed = popup->WaitForClose();
  // The second push must not overwrite the data of a popup that is still leaving; 2 arrives with
  // the next showing.
  EXPECT_EQ(popup->PopupData(), 1);
  Wait(1);
  EXPECT_TRUE(closed.IsDone());
  // The pointer is the same, so the instance was reused and is on the stack once.
  EXPECT_EQ(Stack().ActivePopups(), std::vector<Popup*>{popup.Get()});
  EXPECT_EQ(popup->PopupData(), 2);
  // A reused popup must not keep the faded state in which its exit left it or its back drop.
  EXPECT_EQ(Alpha(*popup), 1);
  EXPECT_EQ(Alpha(*popup->BackDrop()), 1);

  TapAt(kCorner);
  EXPECT_TRUE(AwaitNoPopup());
  // The kept instance is alive but no longer counts as open.
  EXPECT_TRUE(popup && !Stack().GetPopup<PopupKept>());
}

TEST_F(PopupsTest, FailuresReachTheCallerAndLeaveNothingStuck) {
  std::vector<std::string> caught;
  const auto attempt = [&](auto push) {
    // Copies push into the coroutine but refers to caught, which therefore has to outlive the
    // tasks.
    canvas->Run([&caught, push]() -> Task<> {
      try {
        co_await push();
      } catch (const std::exception& error) {
        caught.emplace_back(error.what());
      }
    });
  };
  // The first key has no prefab. The second has one, but registered for PopupAsk, so it cannot
  // give a PopupPlain. Both must throw to the awaiting caller.
  attempt([] { return App::ShowPopup<PopupPlain>("Nowhere"); });
  attempt([] { return App::ShowPopup<PopupPlain>("PopupAsk"); });
  EXPECT_EQ(caught.size(), 2u);
  EXPECT_EQ(TakeErrors().at(0), "Popup prefab not found key: Nowhere");
  EXPECT_FALSE(Stack().IsBusy());

  // Here the prefab is fine and the move from None is what fails. The popup is already on the
  // stack with its button built, so a tap on that button must still clear it.
  attempt([] {
    return Stack().Push<PopupPlain>([](PopupPlain& popup) {
      BuildPlain(popup);
      popup.SetTransitions(TransitionSteps().Move(EAlignment::None, EAlignment::Center, 1), {});
    });
  });
  EXPECT_EQ(caught.back(), "alignment");
  Tap(*Stack().GetPopup<PopupPlain>()->btnClose);
  EXPECT_FALSE(Stack().IsBusy());
}

TEST_F(PopupsTest, ADestroyedViewCountsAsClosedAndEndsItsPush) {
  App::OpenPopup<PopupPlain>();
  PopupPlain& popup = *Stack().GetPopup<PopupPlain>();
  const Task<> closed = popup.WaitForClose();
  // Destroys the node behind the stack's back, with no Close; waiting tasks, the busy state and
  // the back drop must all be released anyway.
  popup.GetNode().Destroy();
  Step(3);
  EXPECT_TRUE(closed.IsDone());
  EXPECT_FALSE(Stack().IsBusy());
  EXPECT_FALSE(EventSystem::ClickTargetAt(kCorner));
}

TEST_F(PopupsTest, GuardsLetGoWhenTheirTaskIsEnded) {
  TaskHandle task = canvas->Run([]() -> Task<> {
    // Both guards live in the coroutine's frame, so cancelling the task destroys them and undoes
    // their effect long before the delay would run out.
    const TouchOff touchOff;
    const ForcedBusy busy;
    co_await Delay(100);
  });
  EXPECT_TRUE(Stack().IsBusy() && !EventSystem::IsEnabled());
  task.Cancel();
  EXPECT_TRUE(!Stack().IsBusy() && EventSystem::IsEnabled());
}

TEST_F(PopupsTest, ANewPageReplacesTheOld) {
  Pages::Add<PageA>([](PageA&) {});
  Pages::Add<PageB>([](PageB&) {});
  Ref<Page> first, second;
  // Writes to first and second by reference, so the test waits for the task to end before it reads
  // them.
  const TaskHandle task = canvas->Run([&]() -> Task<> {
    first = co_await IPageContainer::Service().Enter<PageA>();
    second = co_await IPageContainer::Service().Enter<PageB>();
  });
  ASSERT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
  EXPECT_FALSE(first);
  EXPECT_TRUE(second->IsShowing());
}

}  // namespace
}  // namespace boltara
