/*
 * Rasterises an outline into a signed distance field. One pass finds the squared distance from
 * pixels to the nearest segment, another finds where the winding number changes along a row, and
 * Make joins them: a winding other than 0 means inside, and the signed distance becomes an 8-bit
 * level.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <vector>

namespace boltara::distance_field {
namespace {

constexpr float kReach = kOutside * kPixelsPerEm;

std::vector<float> SquaredDistances(std::span<const Segment> outline, int width, int height) {
  std::vector<float> squares(static_cast<std::size_t>(width) * height, kReach * kReach);
  for (const auto& [from, to] : outline) {
    const Vec2 along = to - from;
    const Vec2 projector = along / std::max(glm::dot(along, along), 1e-6f);
    const glm::ivec2 first = glm::max(glm::min(from, to) - kReach, 0.0f);
    const glm::ivec2 end = glm::min(glm::max(from, to) + kReach + 1.0f, Vec2(width, height));
    for (int y = first.y; y < end.y; ++y) {
      float* row = squares.data() + y * width;
      const float dy = y + 0.5f - from.y;
      for (int x = first.x; x < end.x; ++x) {
        const float dx = x + 0.5f - from.x;
        const float t = Clamp01(dx * projector.x + dy * projector.y);
        const float offX = dx - along.x * t, offY = dy - along.y * t;
        row[x] = std::min(row[x], offX * offX + offY * offY);
      }
    }
  }
  return squares;
}

// By how much the winding number changes on reaching each pixel from its left.
std::vector<int> WindingSteps(std::span<const Segment> outline, int width, int height) {
  std::vector<int> steps(static_cast<std::size_t>(width) * height);
  // Gives the first pixel whose centre is at or past the position: 2.5 gives 2, 2.6 gives 3.
  const auto nextCentre = [](float position) {
    return std::max(static_cast<int>(std::ceil(position - 0.5f)), 0);
  };
  for (const auto& [from, to] : outline) {
    // The end row is excluded, so a vertex where an outline passes from one segment to the next
    // counts once, and a level segment has no rows, which keeps the division below from meeting 0.
    const int end = std::min(nextCentre(std::max(from.y, to.y)), height);
    for (int y = nextCentre(std::min(from.y, to.y)); y < end; ++y) {
      const int x = nextCentre(Lerp(from.x, to.x, (y + 0.5f - from.y) / (to.y - from.y)));
      if (x < width) steps[y * width + x] += to.y > from.y ? 1 : -1;
    }
  }
  return steps;
}

}  // namespace

Pixmap Make(std::span<const Segment> outline, int width, int height) {
  const std::vector<float> squares = SquaredDistances(outline, width, height);
  const std::vector<int> steps = WindingSteps(outline, width, height);

  Pixmap field{width, height, std::vector<std::uint32_t>(squares.size())};
  int winding = 0;
  for (std::size_t i = 0; i < squares.size(); ++i) {
    // Starts each row at 0, since steps beyond the right edge were dropped and the sum may not
    // have returned there.
    winding = (i % width == 0 ? 0 : winding) + steps[i];
    const float depth = std::sqrt(squares[i]) / kPixelsPerEm * (winding != 0 ? 1 : -1);
    // On the outline depth is 0, so level is 0.25 / 0.3125 = 0.8, stored as 204 in all four bytes.
    const float level = Clamp01((depth + kOutside) / (kOutside + kInside));
    field.pixels[i] = static_cast<std::uint32_t>(level * 255 + 0.5f) * 0x01010101u;
  }
  return field;
}

}  // namespace boltara::distance_field
