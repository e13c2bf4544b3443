#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace boltara {

// One of the game's own files is missing or unreadable. No code recovers from it by design, so a
// guard that catches one reports it, and the game stops and names the file.
class DamagedFileError : public std::runtime_error {
 public:
  DamagedFileError(std::string file, const std::string& message)
      : std::runtime_error(message), _file(std::move(file)) {}
  const std::string& File() const { return _file; }

 private:
  std::string _file;
};

// The files found damaged in this run, each once, in the order found.
class DamagedFiles {
 public:
  // Called by the guards with whatever they caught; anything but a damaged file is ignored.
  static void Note(const std::exception& error);
  static const std::vector<std::string>& Found();
  // Raised for each newly found file.
  static Signal<const std::string&>& OnFound();
};

}  // namespace boltara
