#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// Reads one line of a level file: words, and groups of numbers such as "1,.5,-2".
// Whatever does not fit throws std::invalid_argument.
class Words {
 public:
  // The text must outlive the reader.
  explicit Words(std::string_view text);

  bool AtEnd() const { return _next == _words.size(); }
  // Empty at the end.
  std::string_view Peek() const { return AtEnd() ? std::string_view() : _words[_next]; }
  std::string_view Next();
  // Passes the next word if it is this one.
  bool Take(std::string_view word);
  [[noreturn]] void Fail(std::string_view expected) const;

  bool AtNumbers() const;
  // How many numbers the next group has; 0 for a word.
  size_t GroupSize() const;
  std::vector<float> Numbers(size_t least, size_t most);
  // The same, all above zero.
  std::vector<float> Sizes(size_t least, size_t most);
  float Number() { return Numbers(1, 1)[0]; }
  int Count(int least, int most);
  Vec2 Pair();
  Vec3 Triple();
  // The direction that "top", "bottom", "left", "right", "front" or "back" faces.
  std::optional<Vec3> TakeSide();
  // A side, or three numbers; of length 1.
  Vec3 Direction();

 private:
  std::vector<std::string_view> _words;
  size_t _next = 0;
};

// Empty unless the direction is that of a side.
std::string_view SideName(Vec3 direction);

// Runs `read`, and puts the place in front of any error that it throws.
template <class Read>
auto ReadAt(const std::string& place, Read read) {
  try {
    return read();
  } catch (const std::exception& error) {
    throw std::invalid_argument(place + ": " + error.what());
  }
}

}  // namespace boltara
