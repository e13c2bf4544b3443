#pragma once

#include <string>
#include <vector>

namespace boltara {

// One way to spoil a stored or remote text.
struct Garbage {
  const char* name;
  std::string (*spoil)(const std::string& sound);
};

std::vector<Garbage> KindsOfGarbage();

}  // namespace boltara
