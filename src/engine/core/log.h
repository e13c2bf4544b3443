#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/core/damaged_files.h"
#include "engine/core/signal.h"

namespace boltara {

enum class LogLevel { Info, Warning, Error };

// The engine log: standard error, and whoever listens.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, const std::string& text);

  static Signal<LogLevel, const std::string&>& OnLine();
  static int ErrorCount();
  // Lines below this level reach the listeners but are not printed.
  static void PrintFrom(LogLevel level);
};

// Runs code whose failure must not stop its neighbours: the error is logged and goes no further.
template <class Function>
void LogFailure(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    DamagedFiles::Note(error);
  }
}

}  // namespace boltara
