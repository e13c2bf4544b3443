/*
 * Turns the move words of a level line into matrices, one for each copy that the shapes so far
 * should become. "rep", the rings and the mirrors begin with a matrix that changes nothing, so the
 * original stays among its copies; an empty list means that no word was taken. Callers use the two
 * checks to stop shapes or counts from growing out of hand, and both report by throwing.
 */
#include "board/level_file/moves.h"

#include <fmt/core.h>

namespace boltara {
namespace {

constexpr int kMostRepeats = 64;
constexpr size_t kMostCopies = 1000;

Mat4 Shift(Vec3 offset) { return Compose(offset, Quat()); }
Mat4 Scale(Vec3 factors) { return Compose(Vec3(0), Quat(), factors); }
Mat4 Turn(float degrees, Vec3 axis) { return Compose(Vec3(0), AngleAxis(degrees, axis)); }

std::vector<Mat4> ReadRow(Words& words) {
  const int count = words.Count(1, kMostRepeats);
  const Vec3 step = words.Triple();
  std::vector<Mat4> row;
  for (int i = 0; i < count; ++i) row.push_back(Shift(step * static_cast<float>(i)));
  return row;
}

std::vector<Mat4> ReadRing(Words& words, Vec3 axis) {
  const int count = words.Count(1, kMostRepeats);
  // Without an angle the copies share the full circle, so "ring 6" turns by 60 degrees each; "ring
  // 3 30" gives 0, 30 and 60.
  const float step = words.AtNumbers() ? words.Number() : 360.0f / static_cast<float>(count);
  std::vector<Mat4> ring;
  for (int i = 0; i < count; ++i) ring.push_back(Turn(step * static_cast<float>(i), axis));
  return ring;
}

Vec3 ReadFactors(Words& words) {
  if (words.GroupSize() == 1) return Vec3(words.Sizes(1, 1)[0]);
  const std::vector<float> factors = words.Sizes(3, 3);
  return {factors[0], factors[1], factors[2]};
}

}  // namespace

std::vector<Mat4> TakeMove(Words& words) {
  if (words.Take("at")) return {Shift(words.Triple())};
  if (words.Take("scale")) return {Scale(ReadFactors(words))};
  if (words.Take("rep")) return ReadRow(words);
  if (words.Take("ring")) return ReadRing(words, kUp);
  // These lay the y axis down, so that the top faces right or front and angle 0 of an arc is up.
  if (words.Take("x")) return {Mat4(glm::mat3(kForward, kRight, -kUp))};
  if (words.Take("z")) return {Mat4(glm::mat3(kRight, -kForward, -kUp))};

  for (const auto& [name, axis] : {std::pair{"x", kRight}, {"y", kUp}, {"z", kForward}}) {
    const auto take = [&](const char* stem) { return words.Take(std::string(stem) + name); };
    if (take("r")) return {Turn(words.Number(), axis)};
    // An axis of 1,0,0 makes the factors -1,1,1, which flips x alone.
    if (take("m")) return {Mat4(1), Scale(Vec3(1) - 2.0f * axis)};
    if (take("ring")) return ReadRing(words, axis);
  }
  return {};
}

void CheckExtent(const Bounds& bounds) {
  constexpr float kThinnest = 1e-4f, kFarthest = 1e4f;
  // Both tests are written as "not within the limits", so that a NaN, which fails every
  // comparison, is refused too.
  if (!glm::all(glm::greaterThan(bounds.Size(), Vec3(kThinnest))) ||
      !(glm::length(bounds.min) < kFarthest && glm::length(bounds.max) < kFarthest)) {
    throw std::invalid_argument("a shape comes out too large or too small");
  }
}

void CheckCopyCount(size_t count) {
  if (count > kMostCopies) {
    throw std::invalid_argument(fmt::format("more than {} shapes", kMostCopies));
  }
}

}  // namespace boltara
