#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "framework/services/interface_reference.h"
#include "ui/transitions/transition_animation.h"

namespace boltara {

struct TransitionSteps;

// A part of the screen that comes and goes with transitions, and takes no touches during them.
class View : public Component {
 public:
  static constexpr const char* ResourcePath = "UIs/View/";

  // Both do nothing while the view is animating. Once begun they run to their end, whatever becomes
  // of the caller. Code after `co_await Exit()` still runs in the frame in which the view went.
  Task<> Enter();
  Task<> Exit();
  // The same, for a caller that does not wait.
  void Open() { Run(Enter()); }
  void Close() { Run(Exit()); }
  // Over in the first later frame in which the view is not showing, or is gone.
  Task<> WaitForClose();
  // Runs Initialize the first time.
  Task<> InitializeAsync();

  bool IsAnimating() const { return _state == State::Entering || _state == State::Exiting; }
  bool IsExiting() const { return _state == State::Exiting; }
  bool IsShowing() const { return _isShowing; }

  // Gives the view transitions of its own; with no step in use it comes or goes at once.
  void SetTransitions(const TransitionSteps& enter, const TransitionSteps& exit);

  // The template of that key, by default the type's name; empty when there is none.
  template <class T>
  static NodeBuilder GetView(const std::string& key = {}) {
    return FindView(key.empty() ? TypeName<T>() : key);
  }
  static std::vector<NodeBuilder> GetViews();

  // Played side by side. An empty list stands for the default transition, an empty entry for none.
  std::vector<InterfaceReference<ITransitionAnimation>> enterAnimations, exitAnimations;

 protected:
  virtual void OnAwake() {}
  virtual Task<> Initialize() { return {}; }
  virtual ITransitionAnimation* GetDefaultEnterTransitionAnimation() = 0;
  virtual ITransitionAnimation* GetDefaultExitTransitionAnimation() = 0;
  // The node is active, and the transitions are about to start.
  virtual void StartEnter() {}
  // Awaited after StartEnter, before the transitions begin.
  virtual Task<> BeforeTransitions() { return {}; }
  virtual void EndEnter() {}
  virtual void StartExit() {}
  // The node is inactive.
  virtual void EndExit() {}

 private:
  enum class State { Idle, Entering, Exiting };

  static NodeBuilder FindView(const std::string& key);
  void OnCreate() final;
  Task<> RunEnter();
  Task<> RunExit();
  Task<> PlayTransitions();
  Task<> Play(ITransitionAnimation* transition);
  void SetTouchable(bool touchable);
  void StopAnimating();

  State _state = State::Idle;
  bool _isShowing = false;
  bool _isInitialized = false;
};

}  // namespace boltara
