#pragma once

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace boltara {

// Runs a function when its scope is left in any way, also when the task that holds it is ended.
template <class Function>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Function function) : _function(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;

  ~ScopeExit() {
    try {
      _function();
    } catch (const MissingObjectError&) {
      // What it was to restore has gone, and needs no restoring.
    } catch (const std::exception& error) {
      Log::Write(LogLevel::Error, error.what());
    }
  }

 private:
  Function _function;
};

}  // namespace boltara
