#pragma once

#include <optional>
#include <vector>

#include "board/level_file/model.h"

namespace boltara {

struct MechanicCounts {
  int star = 0, ice = 0, shutter = 0, lock = 0, magnet = 0;
};

// What a part's line asks for after its "|". Directions and rays are in model space.
struct PartWishes {
  std::optional<int> count;
  std::optional<int> inner;
  std::vector<Vec3> sides;  // None: any.
  std::vector<Ray> aimed;
  MechanicCounts mechanics;
};

// How the author of a level file wants its screws.
struct Wishes {
  static Wishes Read(const Json& file, const Model& model);

  std::optional<int> total;
  float innerShare = 0.3f;  // Of screws that are covered or hidden at the start.
  bool tutorial = false;
  MechanicCounts mechanics;
  std::vector<PartWishes> parts;
};

}  // namespace boltara
