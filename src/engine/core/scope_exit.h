#pragma once

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace boltara {

// Runs a function when its scope is left in any way, also when the task that holds it is ended.
// A task may end after its object has gone, as when the game closes: the function must then leave
// alone what is no longer there, since any error it throws is logged.
template <class Function>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Function function) : _function(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;

  ~ScopeExit() {
    try {
      _function();
    } catch (const std::exception& error) {
      Log::Write(LogLevel::Error, error.what());
    }
  }

 private:
  Function _function;
};

}  // namespace boltara
