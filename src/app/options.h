#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// The command line is wrong. The text is one line for whoever typed it.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The "--name value" pairs of a command line, besides --help and --version.
class CommandLine {
 public:
  // Among the other options, this lets in words that belong to no option.
  static constexpr std::string_view kWords = "...";

  // Takes the options of GameOptions and any others named here.
  CommandLine(std::span<char* const> arguments,
              std::initializer_list<std::string_view> others = {});

  bool Has(const std::string& option) const { return _values.contains(option); }
  std::string Value(const std::string& option, std::string fallback = {}) const;
  const std::vector<std::string>& Words() const { return _words; }

 private:
  std::vector<std::string> _words;
  std::map<std::string, std::string> _values;
};

// What the game and the test driver are both started with.
struct GameOptions {
  static GameOptions From(const CommandLine& commandLine);

  // Each has its default while it is empty.
  std::string dataFolder;
  std::string assetsFolder;
  std::string servicesFile;
  std::optional<glm::ivec2> size;
  std::uint64_t seed = 0;
  // Whether links, the clipboard and the device are the user's real ones.
  bool useDesktop = false;
};

// The body of a main(): answers --help and --version, and turns an error into one line and a
// status.
int RunProgram(const char* name, const char* help, std::span<char* const> arguments,
               std::initializer_list<std::string_view> otherOptions,
               void (*run)(const CommandLine&));

}  // namespace boltara
