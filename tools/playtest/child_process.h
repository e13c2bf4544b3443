#pragma once

#include <functional>
#include <optional>
#include <string>

namespace boltara {

// Runs tasks 0 to count - 1, each in a process of its own since there is one game to a process, and
// so many at a time. Their answers are delivered in order; none for a task that crashed.
void RunInChildProcesses(
    size_t count, int jobs, const std::function<std::string(size_t)>& task,
    const std::function<void(size_t, const std::optional<std::string>&)>& deliver);

}  // namespace boltara
