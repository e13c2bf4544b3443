#pragma once

#include <cstdint>

namespace boltara {

// A small generator that gives the same draws for the same seed on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0) : _state(seed) {}

  void Seed(std::uint64_t seed) { _state = seed; }
  std::uint64_t Next();
  // From min to max - 1; min when that is empty.
  int Range(int min, int max);
  // From min to max, both possible.
  float Range(float min, float max);
  // From 0 to 1, both possible.
  float Value();

 private:
  std::uint64_t _state;
};

// The generator that the rules share. Any of them may re-seed it.
Rng& SharedRng();

// A generator of the caller's own, which neither disturbs nor follows the shared one.
Rng NewRng();

// Fixes the shared generator and all later private ones.
void SeedRun(std::uint64_t seed);

}  // namespace boltara
