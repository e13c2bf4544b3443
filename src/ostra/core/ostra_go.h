#pragma once

#include <deque>
#include <mutex>

#include "engine/scene/component.h"

namespace boltara::ostra {

// Hosts the SDK's timed routines, and runs what other threads hand over to the main one.
class OstraGo : public Component {
 public:
  // Made at first use, for the whole run; one placed in a scene takes over when it is created.
  static OstraGo& Instance();
  // Unlike Instance().Run, this makes no runner: without one it logs an error.
  static TaskHandle StartRoutine(TaskBase routine);

  // In game time. Even 0 waits for a later frame.
  TaskHandle InvokeDelay(Action action, double delay);
  // The only call of the SDK that any thread may make.
  void InvokeOnMainThread(Action action);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::deque<Action> _mainThreadActions;
  // Recursive, since it is held while the actions run and they may queue more.
  std::recursive_mutex _queueLock;
};

}  // namespace boltara::ostra
