/*
 * Plays the game from the standard input, one JSON command a line, with one answer a line on the
 * standard output. Drive checks the options, builds the Driver and loops until a command quits it
 * or the input ends.
 */
#include <iostream>

#include "driver/driver.h"
#include "engine/core/strings.h"

using namespace boltara;

namespace {

constexpr const char* kHelp =
    R"(usage: boltara-drive --data DIR [--now 2026-03-07T10:00:00Z] [--seed N] [--size 1080x2340]
                     [--services FILE] [--assets DIR]

Runs the game without a window: one JSON command a line in, one answer a line out.
See docs/driver.md.)";

// Text that does not parse becomes an error answer, so that one bad line does not end the run.
Json Answer(Driver& driver, const std::string& line) {
  try {
    return driver.Execute(Json::Parse(line));
  } catch (const JsonError& error) {
    return Json::Object({{"error", error.what()}});
  }
}

void Drive(const CommandLine& commandLine) {
  GameOptions options = GameOptions::From(commandLine);
  const auto now = DateTime::ParseIso(commandLine.Value("--now", "2026-03-07T10:00:00Z"));
  const auto seed = Parse<std::int64_t>(commandLine.Value("--seed", "1"));
  // These checks come before the Driver is built, so a usage error starts no game.
  if (options.dataFolder.empty()) throw UsageError("--data is required");
  if (!now) throw UsageError("--now takes a time such as 2026-03-07T10:00:00Z");
  if (!seed) throw UsageError("--seed takes a whole number");
  options.seed = *seed;

  Driver driver(options, now->ToUniversalTime());
  // HasQuit is asked first, so after quitting no further line is waited for.
  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == line.npos) continue;
    // std::endl flushes, which lets a caller wait for each answer before it sends the next
    // command.
    std::cout << Answer(driver, line).Dump() << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram("boltara-drive", kHelp, {argv, argv + argc}, {"--now", "--seed"}, Drive);
}
