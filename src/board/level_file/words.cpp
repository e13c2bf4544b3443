/*
 * Splits a line into words once and then hands them out through a single cursor. The typed readers
 * all go through Numbers, which checks a whole comma-separated group before the cursor passes it.
 * Fail builds its message from the cursor, naming the word before it and the word at it, so a
 * reader that finds fault after passing a group has to step back first.
 */
#include "board/level_file/words.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace boltara {
namespace {

constexpr float kLargestNumber = 1000;

struct Side {
  std::string_view name;
  Vec3 direction;
};

const std::array<Side, 6> kSides{{{"top", kUp},
                                  {"bottom", -kUp},
                                  {"left", -kRight},
                                  {"right", kRight},
                                  {"front", -kForward},
                                  {"back", kForward}}};

}  // namespace

Words::Words(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    // A word is at least one character long, so a separator that starts one stands alone: "a;b"
    // gives "a", ";" and "b". Spaces come out the same way and are dropped.
    const size_t end = std::max(at + 1, std::min(text.find_first_of(" ;+*", at), text.size()));
    if (text[at] != ' ') _words.push_back(text.substr(at, end - at));
    at = end;
  }
}

std::string_view Words::Next() {
  if (AtEnd()) Fail("a word");
  return _words[_next++];
}

bool Words::Take(std::string_view word) {
  if (Peek() != word) return false;
  ++_next;
  return true;
}

void Words::Fail(std::string_view expected) const {
  throw std::invalid_argument(
      fmt::format("expected {}{}, found {}", expected,
                  _next > 0 ? fmt::format(" after \"{}\"", _words[_next - 1]) : std::string(),
                  AtEnd() ? std::string("nothing") : fmt::format("\"{}\"", Peek())));
}

// Only the first character decides, so "-x" counts as numbers here and is refused when parsed. At
// the end there is nothing to find, which gives false.
bool Words::AtNumbers() const { return Peek().find_first_of("0123456789.-") == 0; }

size_t Words::GroupSize() const {
  return AtNumbers() ? static_cast<size_t>(std::ranges::count(Peek(), ',')) + 1 : 0;
}

std::vector<float> Words::Numbers(size_t least, size_t most) {
  // A word or the end of the line has group size 0 and so fails here too.
  if (GroupSize() < least || GroupSize() > most) {
    Fail(most == 1       ? "a number"
         : least == most ? fmt::format("{} numbers", least)
                         : fmt::format("{} to {} numbers", least, most));
  }
  std::vector<float> numbers;
  for (const std::string& text : Split(Peek(), ',')) {
    const std::optional<float> number = ParseFloat(text);
    // The comparison is negated so that NaN is refused along with numbers that are too large.
    if (!number || !(std::abs(*number) <= kLargestNumber)) {
      Fail(fmt::format("finite numbers up to {}", kLargestNumber));
    }
    numbers.push_back(*number);
  }
  ++_next;
  return numbers;
}

std::vector<float> Words::Sizes(size_t least, size_t most) {
  constexpr float kSmallest = 0.005f;
  std::vector<float> sizes = Numbers(least, most);
  if (std::ranges::min(sizes) < kSmallest) {
    // Numbers has already passed the group; going back makes the message show it as the word
    // found.
    --_next;
    Fail("sizes above zero");
  }
  return sizes;
}

int Words::Count(int least, int most) {
  const float number = Number();
  // The number is within kLargestNumber by now, so it fits an int. Comparing it with its whole
  // part refuses 2.5, which would become 2.
  const auto count = static_cast<int>(number);
  if (static_cast<float>(count) != number || count < least || count > most) {
    --_next;
    Fail(fmt::format("a whole number from {} to {}", least, most));
  }
  return count;
}

Vec2 Words::Pair() {
  const std::vector<float> n = Numbers(2, 2);
  return {n[0], n[1]};
}

Vec3 Words::Triple() {
  const std::vector<float> n = Numbers(3, 3);
  return {n[0], n[1], n[2]};
}

std::optional<Vec3> Words::TakeSide() {
  for (const Side& side : kSides) {
    if (Take(side.name)) return side.direction;
  }
  return {};
}

Vec3 Words::Direction() {
  if (const std::optional<Vec3> side = TakeSide()) return *side;
  const Vec3 direction = Normalized(Triple());
  if (direction == Vec3(0)) throw std::invalid_argument("a direction has no length");
  return direction;
}

std::string_view SideName(Vec3 direction) {
  // Allows for rounding: for directions of length 1 this is an angle of about 0.23 degrees.
  for (const Side& side : kSides) {
    if (glm::distance(side.direction, direction) < 0.004f) return side.name;
  }
  return {};
}

}  // namespace boltara
