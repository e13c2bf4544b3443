/*
 * Reads the command line into option values and loose words, turns those into GameOptions, and
 * wraps a program's main in one place that reports errors. The parser throws UsageError, which
 * RunProgram turns into a line on stderr and a status.
 */
#include "app/options.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/strings.h"
#include "platform/device.h"

namespace boltara {
namespace {

constexpr std::string_view kGameOptions[] = {"--data", "--assets", "--services", "--size"};
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// Reads 540x1170 as 540 by 1170. A side that is no number or out of range becomes 0, so 99x500 is
// refused by the same check as a missing side.
glm::ivec2 ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const auto side = [](std::string_view digits) {
    const int pixels = Parse<int>(digits).value_or(0);
    return pixels >= kSmallestSide && pixels <= kLargestSide ? pixels : 0;
  };
  // Without a cross, the position plus one wraps round to 0, so the second substr is still valid
  // and the check below can refuse the text.
  const glm::ivec2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  if (cross == text.npos || size.x == 0 || size.y == 0) {
    throw UsageError("--size takes a width and a height from 100 to 8192, as in 1080x2340");
  }
  return size;
}

}  // namespace

// Starts at 1 to pass over the program's name. An option given twice keeps its last value.
CommandLine::CommandLine(std::span<char* const> arguments,
                         std::initializer_list<std::string_view> others) {
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    if (option == "--help" || option == "--version") {
      // These two take no value, so the next argument is read as an option of its own.
      _values[option] = {};
    } else if (!option.starts_with('-') && std::ranges::count(others, kWords) > 0) {
      _words.push_back(option);
    } else if (std::ranges::count(kGameOptions, option) + std::ranges::count(others, option) == 0) {
      // Steps on to the value, which is taken as it stands even if it begins with a dash; a
      // missing or empty one is refused.
      throw UsageError("unknown option " + option + " (try --help)");
    } else if (++i == arguments.size() || *arguments[i] == '\0') {
      throw UsageError(option + " needs a value");
    } else {
      _values[option] = arguments[i];
    }
  }
}

std::string CommandLine::Value(const std::string& option, std::string fallback) const {
  if (Has(option)) return _values.at(option);
  return fallback;
}

GameOptions GameOptions::From(const CommandLine& commandLine) {
  GameOptions options{.dataFolder = commandLine.Value("--data"),
                      .assetsFolder = commandLine.Value("--assets"),
                      .servicesFile = commandLine.Value("--services")};
  if (commandLine.Has("--size")) options.size = ParseSize(commandLine.Value("--size"));
  return options;
}

// Returns 0 on success, 2 for a wrong command line and 1 for any other std::exception. The whole
// line is parsed first, so an unknown option is an error even beside --help.
int RunProgram(const char* name, const char* help, std::span<char* const> arguments,
               std::initializer_list<std::string_view> otherOptions,
               void (*run)(const CommandLine&)) {
  try {
    const CommandLine commandLine(arguments, otherOptions);
    if (commandLine.Has("--help")) {
      std::puts(help);
    } else if (commandLine.Has("--version")) {
      std::printf("Boltara 3D %s\n", Device::AppVersion().c_str());
    } else {
      run(commandLine);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
  }
}

}  // namespace boltara
