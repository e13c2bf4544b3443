/*
 * Runs the menu's start-up sequence against scripted hooks and checks who speaks, in which order,
 * when, and whether touch is on at that moment. A test adds hooks to an inactive scene, opens it
 * and lets time pass; each hook that gets its turn writes its name and time into the fixture's
 * lists. The other tests break the sequence off by a started level, an exception or the end of the
 * scene.
 */
#include "engine/canvas/event_system.h"
#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "features/home/menu_scene_controller.h"
#include "support/ui_test.h"

namespace boltara {

namespace {

struct Loading : Object, ILoadingService {
  Task<> ShowLoading() override { return {}; }
  Task<> HideLoading() override { return {}; }
  Task<> UnLoadSceneAsync(std::string) override { return {}; }
  Task<> LoadSceneAsync(std::string) override { return {}; }
  Task<> LoadSceneAddativeAsync(std::string) override { return {}; }
  bool CanHideLoading() const override { return true; }
  void HoldBar() override {}
  void ReleaseBar() override {}
};

struct Main : IMainController {
  EGameState CurrentGameState() const override { return EGameState::Menu; }
  Task<> RetryLevel(std::string) override { return {}; }
  Task<> PlayNormalLevel() override { return {}; }
  Task<> PlayDailyChallenge() override { return {}; }
  Task<> Menu() override { return {}; }
  std::string GetCurrentLevelId() const override { return {}; }
  Task<> PlayLevel(int) override { return {}; }
  bool InGameScene() const override { return inGame; }
  Task<> RetryLevelDailyChallenge(std::string) override { return {}; }

  bool inGame = false;
};

// Any of the four kinds. Each overrides only what its contract has, hence no `override`.
template <class Kind>
struct Hook : Component, Kind {
  Hook(int priority, Action act) : priority(priority), act(std::move(act)) {}

  int Priority() const { return priority; }
  bool HasEvent() const { return isPending; }
  bool CanShow() const { return isPending; }
  bool NeedSwitchTab() const { return isPending; }
  // Reports its end at once, so the pauses measured below are the sequence's own.
  bool IsEnd() const { return true; }
  void Show() { act(); }
  Task<> SwitchTab() { co_return act(); }
  // The 60 seconds outlast the waits of these tests, so whatever awaits this call to its end does
  // nothing more in them.
  Task<> ShowEvent() {
    act();
    co_await Delay(60);
  }

  int priority;
  Action act;
  // Stays true after the hook has spoken; a test that wants a hook withdrawn must clear it.
  bool isPending = true;
};

class MenuStartUpTest : public UiTest {
 protected:
  // The scene stays inactive until Open(), so the hooks are in place before the sequence can look
  // for them.
  MenuStartUpTest() {
    Services::Create<Loading, ILoadingService>();
    scene->SetActive(false);
  }

  template <class Kind>
  Hook<Kind>& Add(const std::string& name, int priority, const Action& then = [] {}) {
    // Captures by copy, because the name and the default action are temporaries that are gone when
    // the hook speaks.
    return scene->AddChild().Add<Hook<Kind>>(priority, [=, this] {
      spoken.push_back(name + (EventSystem::IsEnabled() ? "" : " untouchable"));
      times.push_back(Time::Now() - start);
      then();
    });
  }

  void Open() {
    MenuSceneController::AddTo(*scene);
    scene->SetActive(true);
    Step();
    // Times count from after the first frame, so that frame is not part of the first gap.
    start = Time::Now();
  }

  Main& main = Services::Create<Main, IMainController>();
  Ref<Node> scene = canvas->AddChild();
  std::vector<std::string> spoken;
  std::vector<double> times;
  double start = 0;
};

TEST_F(MenuStartUpTest, TheFeaturesSpeakKindByKindAndByPriority) {
  Add<IMenuSwitchTabEvent>("lesser page", 1);
  Add<IMenuSwitchTabEvent>("page", 2);
  Add<IMenuTutorial>("tutorial", 2);
  Add<IMenuTutorial>("lesser tutorial", 1);
  Add<IMenuPopup>("popup 1", 1);
  auto& withdrawn = Add<IMenuPopup>("popup 3", 3);
  // Popup 5 withdraws popup 3 before its turn, so a popup must be asked when its turn comes and
  // not at the start.
  Add<IMenuPopup>("popup 5", 5, [&] { withdrawn.isPending = false; });
  Add<IButtonCollector>("button 1", 1);
  Add<IButtonCollector>("button 2", 2);
  Open();
  Wait(10);

  // Buttons and popups speak one after another, but of the tutorials and of the pages just the one
  // with the highest priority does.
  ASSERT_EQ(spoken, (std::vector<std::string>{"button 2 untouchable", "button 1 untouchable",
                                              "popup 5", "popup 1", "tutorial", "page"}));
  // Each gap counts from the previous speaker: popup 5 follows button 1 by 2.3 s. They add up to
  // 5.9 s, well inside the 10 s wait.
  const double gaps[] = {0.6, 0.3, 0.3 + 1.5 + 0.5, 0.5 + 0.3, 0.5 + 0.3 + 1, 0.1};
  for (int i = 0; i < std::ssize(gaps); ++i) {
    EXPECT_NEAR(times[i] - (i > 0 ? times[i - 1] : 0), gaps[i], 0.06) << spoken[i];
  }
}

TEST_F(MenuStartUpTest, APopupThatStartsALevelIsTheLastToSpeak) {
  Add<IMenuPopup>("play", 2, [&] { main.inGame = true; });
  Add<IMenuPopup>("next", 1);
  Add<IMenuTutorial>("tutorial", 1);
  Open();
  Wait(10);
  EXPECT_EQ(spoken, std::vector<std::string>{"play"});
}

TEST_F(MenuStartUpTest, AFailureEndsTheSequenceWithTouchOn) {
  Add<IMenuPopup>("broken", 2, [] {
    // Touch goes off right before the throw, so the last check holds only if the failure path
    // turns it on again.
    IPopupContainer::Service().DisableTouch();
    throw std::runtime_error("broken");
  });
  Add<IMenuTutorial>("tutorial", 1);
  Open();
  Wait(3);
  EXPECT_EQ(spoken, std::vector<std::string>{"broken"});
  EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(MenuStartUpTest, TheSequenceEndsWithItsSceneAndGivesTouchBack) {
  Add<IMenuPopup>("popup", 1);
  Open();
  ASSERT_FALSE(EventSystem::IsEnabled());
  // Destroyed while the sequence still holds touch off, before the popup's turn.
  scene->Destroy();
  Step();
  EXPECT_TRUE(EventSystem::IsEnabled());
  Wait(3);
  EXPECT_TRUE(spoken.empty());
}

}  // namespace

}  // namespace boltara
