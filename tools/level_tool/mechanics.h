#pragma once

#include "level_tool/spots.h"

namespace boltara {

struct PlacedScrew {
  size_t body = 0;
  const Spot* spot = nullptr;
  std::string tags;  // Its mechanics as the file has them, each after a blank.
};

// Hands out the wished mechanics and the tutorial's hand, so that each can be opened, and to screws
// that face the starting view where there are any.
void AssignMechanics(const Model& model, const Wishes& wishes, Quat view,
                     std::vector<PlacedScrew>& screws, std::vector<std::string>& problems);

}  // namespace boltara
