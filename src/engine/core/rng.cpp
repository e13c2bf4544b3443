/*
 * Draws repeatable pseudo-random numbers, each one costing a single step of Next. The run keeps a
 * shared generator and a second one that only supplies seeds to NewRng, so making a private
 * generator leaves the shared sequence where it was.
 */
#include "engine/core/rng.h"

#include "engine/core/global.h"

namespace boltara {
namespace {

struct Generators {
  Rng shared;
  Rng seeds{1};
};

}  // namespace

std::uint64_t Rng::Next() {
  // A counter put through a mixing function, so that neighbouring seeds draw unrelated numbers.
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Rng::Range(int min, int max) {
  // Drawn before the check, so that an empty range also moves the sequence on by one.
  const std::uint64_t draw = Next();
  if (max <= min) return min;
  // Widened first, as the span from -2 billion to 2 billion does not fit an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

float Rng::Value() {
  // A float holds 24-bit whole numbers exactly; dividing by the largest of them makes 1 reachable.
  constexpr std::uint64_t kLargest = (1 << 24) - 1;
  return static_cast<float>(Next() & kLargest) / kLargest;
}

Rng& SharedRng() { return Global<Generators>().shared; }

Rng NewRng() { return Rng(Global<Generators>().seeds.Next()); }

void SeedRun(std::uint64_t seed) { Global<Generators>() = {Rng(seed), Rng(~seed)}; }

}  // namespace boltara
