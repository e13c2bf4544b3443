/*
 * Drives waiting tasks from the engine's task phase: a pass polls the registered waits, resumes
 * the tasks whose waits are over, then sweeps out empty slots and finished tasks. Shutdown and
 * destruction end what still runs.
 */
#include "engine/task/scheduler.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace boltara::detail {

Scheduler::Scheduler() {
  Engine::On(Phase::Tasks).Subscribe(*this, [this] {
    ResumeFinishedWaits();
    Sweep();
  });
  Engine::OnShutdown().Subscribe(*this, &Scheduler::EndAll);
}

Scheduler::~Scheduler() {
  EndAll();
  for (Wait* wait : _waits) {
    if (wait) Remove(*wait);
  }
}

void Scheduler::Add(Wait& wait) {
  wait._scheduler = this;
  wait._slot = _waits.size();
  _waits.push_back(&wait);
}

void Scheduler::Remove(Wait& wait) {
  // Leaves a hole instead of erasing, since a resumed task may remove waits while
  // ResumeFinishedWaits walks the list by index.
  _waits[wait._slot] = nullptr;
  wait._scheduler = nullptr;
}

int Scheduler::TaskCount() const {
  return static_cast<int>(
      std::ranges::count_if(_tasks, [](const auto& running) { return !running->task.IsDone(); }));
}

void Scheduler::ResumeFinishedWaits() {
  // A wait begun in this pass is first tested in the next, so a loop cannot hold the frame.
  const size_t count = _waits.size();
  for (size_t i = 0; i < count; ++i) {
    Wait* wait = _waits[i];
    if (!wait || !wait->Poll()) continue;
    // Comes before the resume, which may destroy the wait.
    Remove(*wait);
    wait->_promise->handle.resume();
  }
}

void Scheduler::Sweep() {
  std::erase(_waits, nullptr);
  for (size_t i = 0; i < _waits.size(); ++i) _waits[i]->_slot = i;
  std::erase_if(_tasks, [](const auto& running) { return running->task.IsDone(); });
}

void Scheduler::EndAll() {
  while (!_tasks.empty()) {
    // Taken off the list first, because unwinding may start tasks and grow it.
    const auto running = std::move(_tasks.back());
    _tasks.pop_back();
    running->End();
  }
}

}  // namespace boltara::detail
