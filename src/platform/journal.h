#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/json/json.h"

namespace boltara {

// One JSON line for each call that would have left the phone.
class Journal {
 public:
  static constexpr std::size_t kRotateBytes = 4 << 20;

  // From now on lines go to this file too. A full one becomes "<path>.1", replacing the last.
  void WriteTo(std::string path);

  // {"frame", "service", "call"}, then the members of details.
  void Record(std::string_view service, std::string_view call, const Json& details = {});

  Signal<const Json&> onEntry;

 private:
  void Append(const std::string& line);

  std::string _path;
  std::size_t _size = 0;
  bool _hasFailed = false;
};

}  // namespace boltara
