#pragma once

#include <string>
#include <vector>

namespace boltara {

struct MadeLevel {
  std::string text;
  std::vector<std::string> problems;  // Wishes that could not be met.
};

// A level file's text with its "trims" and "placed" worked out afresh and written at its end. The
// rest stays as the author wrote it. Throws, naming the place, when the text cannot be read.
MadeLevel MakeLevel(const std::string& text);

}  // namespace boltara
