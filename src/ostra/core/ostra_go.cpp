/*
 * Keeps one current runner for the SDK's routines and drains a locked queue of actions in its
 * update. Instance makes the runner if there is none, while StartRoutine only uses one that is
 * already there.
 */
#include "ostra/core/ostra_go.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace boltara::ostra {
namespace {

Ref<OstraGo>& Current() { return Global<Ref<OstraGo>>(); }

Task<> CallAfter(Action action, double delay) {
  co_await Delay(delay);
  Call(action);
}

}  // namespace

OstraGo& OstraGo::Instance() {
  if (!Current()) Current() = Scenes::KeepAlive().AddChild("OstraGo").Add<OstraGo>();
  return *Current();
}

TaskHandle OstraGo::StartRoutine(TaskBase routine) {
  if (Current()) return Current()->Run(std::move(routine));
  Log::Error("OstraGo instance is not initialized. Please ensure OstraGo is in the scene.");
  return {};
}

TaskHandle OstraGo::InvokeDelay(Action action, double delay) {
  return Run(CallAfter(std::move(action), delay));
}

void OstraGo::InvokeOnMainThread(Action action) {
  if (!action) return;
  const std::scoped_lock lock(_queueLock);
  _mainThreadActions.push_back(std::move(action));
}

// The latest runner created becomes the current one without a check; actions queued on an earlier
// runner stay in that runner's queue.
void OstraGo::OnCreate() { Current() = this; }

void OstraGo::OnUpdate() {
  const std::scoped_lock lock(_queueLock);
  // Each action leaves the queue before it runs, so it may queue more, and those run in this same
  // pass. Other threads wait in InvokeOnMainThread until the queue is empty.
  while (!_mainThreadActions.empty()) {
    const Action action = std::move(_mainThreadActions.front());
    _mainThreadActions.pop_front();
    LogFailure(action);
  }
}

}  // namespace boltara::ostra
