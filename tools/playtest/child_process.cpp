/*
 * Forks a process for each task and collects its text through a temporary file that parent and
 * child share. The parent keeps up to `jobs` children running, waits for whichever ends next and
 * holds its answer back until those before it have been delivered.
 */
#include "playtest/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace boltara {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct Child {
  size_t task;
  File answer;
};

pid_t Spawn(const Child& child, const std::function<std::string(size_t)>& task) {
  // Empties the buffer before the fork, or the child would inherit a copy of the unprinted text.
  std::fflush(stdout);
  const pid_t id = child.answer ? fork() : -1;
  if (id < 0) throw std::runtime_error("cannot start a process");
  if (id > 0) return id;
  // The child must never return into its parent's code.
  [&]() noexcept { std::fputs(task(child.task).c_str(), child.answer.get()); }();
  // _exit skips the exit handlers and also the flush of open files, hence the explicit one.
  _exit(std::fflush(child.answer.get()) == 0 ? 0 : 1);
}

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int letter; (letter = std::fgetc(file)) != EOF;) text += static_cast<char>(letter);
  return text;
}

}  // namespace

void RunInChildProcesses(
    size_t count, int jobs, const std::function<std::string(size_t)>& task,
    const std::function<void(size_t, const std::optional<std::string>&)>& deliver) {
  std::map<pid_t, Child> running;
  std::map<size_t, std::optional<std::string>> answers;
  for (size_t started = 0, delivered = 0; delivered < count;) {
    while (started < count && std::ssize(running) < jobs) {
      Child child{started++, File(std::tmpfile(), &std::fclose)};
      const pid_t id = Spawn(child, task);
      running.emplace(id, std::move(child));
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended) throw std::runtime_error("lost track of a process");
    auto& answer = answers[ended.mapped().task];
    if (status == 0) answer = ReadAll(ended.mapped().answer.get());
    // If task 1 ends before task 0, its answer waits here. An entry without text means a crash; no
    // entry means that the task has not ended.
    for (; answers.contains(delivered); ++delivered) deliver(delivered, answers[delivered]);
  }
}

}  // namespace boltara
