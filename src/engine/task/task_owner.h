#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/task/task.h"

namespace boltara {

// For ending a task early. Dropping it changes nothing.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<detail::RunningTask> task) : _task(std::move(task)) {}

  // Unwinds the task at once; one that cancels itself goes on to its next wait.
  void Cancel();
  bool IsRunning() const;
  // Over when the task has ended in any way.
  Wait operator co_await() const;

 private:
  std::weak_ptr<detail::RunningTask> _task;
};

// An object that runs tasks which nobody awaits. Nodes and components are such owners, and so is a
// plain service that waits for things.
class TaskOwner : public Object {
 public:
  TaskOwner();
  TaskOwner(const TaskOwner& other);
  ~TaskOwner() override;

  // Ends when this object is destroyed.
  TaskHandle Run(TaskBase task);
  // The only way for a capturing lambda to be a coroutine: the task keeps the closure.
  template <std::invocable Lambda>
  TaskHandle Run(Lambda lambda) {
    return Run(StartLambda(std::move(lambda)));
  }

  // For a member coroutine that must outlive its object, as a popup's that awaits its own exit and
  // then calls back. The object's fields stay readable to the end; its node does not.
  TaskHandle RunDetached(TaskBase task);

  // How many tasks are running in the whole game.
  static int TaskCount();

 protected:
  enum class Span { UntilDestroyed, WhileActive };

  TaskHandle Own(TaskBase task, Span span);
  // UntilDestroyed ends every task; WhileActive only those that were run so.
  void EndTasks(Span span);

  template <class Lambda>
  static TaskBase StartLambda(Lambda lambda) {
    auto closure = std::make_shared<Lambda>(std::move(lambda));
    TaskBase task = (*closure)();
    if (task._promise) task._promise->closure = std::move(closure);
    return task;
  }

 private:
  static std::shared_ptr<detail::RunningTask> Schedule(TaskBase task);

  std::vector<std::weak_ptr<detail::RunningTask>> _tasks;
};

}  // namespace boltara
