/*
 * Counts, prints and broadcasts log lines, with the counter, print level and listeners held in one
 * LogState per run.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/global.h"

namespace boltara {
namespace {

struct LogState {
  Signal<LogLevel, const std::string&> onLine;
  LogLevel printFrom = LogLevel::Info;
  int errorCount = 0;
};

// Indexed by the value of LogLevel, so the order must follow the enum: Warning is 1 and picks
// "warning: ".
constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  auto& log = Global<LogState>();
  if (level == LogLevel::Error) ++log.errorCount;
  if (level >= log.printFrom) {
    std::fprintf(stderr, "%s%s\n", kPrefixes[std::to_underlying(level)], text.c_str());
  }
  // Comes last, so a listener that throws cannot keep the line from being counted or printed.
  log.onLine.Raise(level, text);
}

Signal<LogLevel, const std::string&>& Log::OnLine() { return Global<LogState>().onLine; }

int Log::ErrorCount() { return Global<LogState>().errorCount; }

void Log::PrintFrom(LogLevel level) { Global<LogState>().printFrom = level; }

}  // namespace boltara
