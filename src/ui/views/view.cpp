/*
 * Carries a view through its entrance and its exit. Each begins only when the view is not
 * animating, blocks touches, and sets the state by which PlayTransitions chooses its list. When
 * the transitions have ended or failed, StopAnimating makes the view idle and touchable again; the
 * hook for the end runs only if they succeeded.
 */
#include "ui/views/view.h"

#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/core/scope_exit.h"
#include "engine/task/run_to_end.h"
#include "ui/transitions/ui_transition.h"
#include "ui/ui_templates.h"

namespace boltara {
namespace {

// Holds a reference instead of being a member, so the wait can go on and end properly after the
// view is destroyed.
Task<> WaitUntilClosed(Ref<View> view) {
  do {
    co_await NextFrame();
  } while (view && view->IsShowing());
}

}  // namespace

Task<> View::Enter() { return IsAnimating() ? Task<>() : RunToEnd(*this, RunEnter()); }
Task<> View::Exit() { return IsAnimating() ? Task<>() : RunToEnd(*this, RunExit()); }
Task<> View::WaitForClose() { return WaitUntilClosed(this); }

Task<> View::InitializeAsync() {
  // The flag is set before Initialize runs, so a second call gets an empty task even while the
  // first is still under way.
  return std::exchange(_isInitialized, true) ? Task<>() : Initialize();
}

void View::SetTransitions(const TransitionSteps& enter, const TransitionSteps& exit) {
  enterAnimations = {&GetNode().Add<SimpleUITransitionComponent>(enter)};
  exitAnimations = {&GetNode().Add<SimpleUITransitionComponent>(exit)};
}

NodeBuilder View::FindView(const std::string& key) { return UiTemplates::Find(ResourcePath + key); }
std::vector<NodeBuilder> View::GetViews() { return UiTemplates::FindAll(ResourcePath); }

void View::OnCreate() {
  GetNode().GetOrAdd<CanvasGroup>();
  OnAwake();
}

Task<> View::RunEnter() {
  SetTouchable(false);
  _state = State::Entering;
  _isShowing = true;
  {
    // The guard ends with this block and not with the method, so the view is already idle when
    // EndEnter runs and may call Exit at once.
    const ScopeExit settle([this] { StopAnimating(); });
    GetNode().SetActive(true);
    StartEnter();
    co_await BeforeTransitions();
    co_await PlayTransitions();
  }
  // Transitions that took no frame would otherwise bring the end before the first frame.
  GetNode().StartComponents();
  EndEnter();
}

Task<> View::RunExit() {
  SetTouchable(false);
  _state = State::Exiting;
  {
    const ScopeExit settle([this] { StopAnimating(); });
    StartExit();
    co_await PlayTransitions();
  }
  // The guard has just let touches in again. They are shut off until the next entrance has ended.
  SetTouchable(false);
  _isShowing = false;
  GetNode().SetActive(false);
  EndExit();
}

Task<> View::PlayTransitions() {
  // Read from the state, so the caller must set it first.
  const bool isEntering = _state == State::Entering;
  const auto& animations = isEntering ? enterAnimations : exitAnimations;
  std::vector<Task<>> playing;
  if (animations.empty()) {
    playing.push_back(Play(isEntering ? GetDefaultEnterTransitionAnimation()
                                      : GetDefaultExitTransitionAnimation()));
  }
  for (const InterfaceReference<ITransitionAnimation>& animation : animations) {
    playing.push_back(Play(animation.Value()));
  }
  return WhenAll(std::move(playing));
}

// A plain function and not a coroutine: SetUp and Prepare have run for every transition in the
// list by the time WhenAll receives the tasks. A null transition adds an empty task.
Task<> View::Play(ITransitionAnimation* transition) {
  if (!transition) return {};
  transition->SetUp(GetNode());
  transition->Prepare();
  return transition->PlayAsync();
}

void View::SetTouchable(bool touchable) {
  // Looked up at each call, and added again if the node has lost it.
  GetNode().GetOrAdd<CanvasGroup>().blocksRaycasts = touchable;
}

// However the transitions end, the view is not left frozen. One that has gone with its node, as
// when the game closes during an entrance, has nothing left to free.
void View::StopAnimating() {
  _state = State::Idle;
  if (!IsDestroyed()) SetTouchable(true);
}

}  // namespace boltara
