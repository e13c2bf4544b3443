#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/task/task.h"

namespace boltara::detail {

// A task that nobody awaits.
struct RunningTask {
  void End() { task = {}; }

  TaskBase task;
  bool onlyWhileActive = false;
};

// Keeps the running tasks, and resumes them in the order in which they began to wait.
class Scheduler : public Object {
 public:
  Scheduler();
  ~Scheduler() override;

  void Add(Wait& wait);
  void Remove(Wait& wait);
  void Keep(std::shared_ptr<RunningTask> task) { _tasks.push_back(std::move(task)); }
  int TaskCount() const;

 private:
  void ResumeFinishedWaits();
  void Sweep();
  void EndAll();

  std::vector<Wait*> _waits;  // Null where one has left.
  std::vector<std::shared_ptr<RunningTask>> _tasks;
};

}  // namespace boltara::detail
