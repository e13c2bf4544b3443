/*
 * Ties running tasks to the object that started them. Run passes a task through Own to Schedule,
 * which gives it to the global scheduler; the owner keeps weak references, so finished tasks go
 * without its help, and ends the live ones on destruction. A detached task skips that list.
 */
#include "engine/task/task_owner.h"

#include "engine/core/global.h"
#include "engine/task/scheduler.h"

namespace boltara {

void TaskHandle::Cancel() {
  // The lock keeps the record alive while End unwinds the task, which may drop other references.
  if (const auto running = _task.lock()) running->End();
}

bool TaskHandle::IsRunning() const {
  const auto running = _task.lock();
  return running && !running->task.IsDone();
}

Wait TaskHandle::operator co_await() const {
  return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

TaskOwner::TaskOwner() = default;

TaskOwner::TaskOwner(const TaskOwner& other) : Object(other) {}

TaskOwner::~TaskOwner() { EndTasks(Span::UntilDestroyed); }

TaskHandle TaskOwner::Run(TaskBase task) { return Own(std::move(task), Span::UntilDestroyed); }

TaskHandle TaskOwner::RunDetached(TaskBase task) {
  if (task.IsDone()) return {};
  task._promise->outlivesObject = true;
  return TaskHandle(Schedule(std::move(task)));
}

int TaskOwner::TaskCount() { return Global<detail::Scheduler>().TaskCount(); }

TaskHandle TaskOwner::Own(TaskBase task, Span span) {
  // A task refused because the owner is destroyed ends here, as the parameter holds its frame.
  if (task.IsDone() || IsDestroyed()) return {};
  const auto running = Schedule(std::move(task));
  running->onlyWhileActive = span == Span::WhileActive;
  std::erase_if(_tasks, [](const auto& other) { return other.expired(); });
  _tasks.push_back(running);
  return TaskHandle(running);
}

void TaskOwner::EndTasks(Span span) {
  // A copy, since an unwinding task may start another.
  for (const auto& task : std::vector(_tasks)) {
    const auto running = task.lock();
    if (running && (span == Span::UntilDestroyed || running->onlyWhileActive)) running->End();
  }
}

std::shared_ptr<detail::RunningTask> TaskOwner::Schedule(TaskBase task) {
  auto running = std::make_shared<detail::RunningTask>(std::move(task));
  running->task._promise->awaiter = nullptr;  // One that RunToEnd hands over has lost it.
  // Finish uses this pointer to end a task that completes with no awaiter.
  running->task._promise->root = running.get();
  Global<detail::Scheduler>().Keep(running);
  return running;
}

}  // namespace boltara
