#pragma once

#include <string>
#include <vector>

#include "level_tool/structure.h"
#include "level_tool/wishes.h"

namespace boltara {

// A place where a screw sits well.
struct Spot {
  Vec3 position, normal;
  float area = 0;           // Of the surface that it stands for.
  bool aimed = false;       // The author asked for this very one.
  bool open = false;        // Can be seen and pulled from the start.
  bool atCrossing = false;  // On a plank, right over another body that it fastens it to.
  BodySet covers, joins;
  std::vector<BodySet> sights;
};

// For each part, the spots at which screws can never lock each other in, whichever are chosen: the
// parts are put in an order of coming off, and a spot waits only for parts before its own.
std::vector<std::vector<Spot>> FindSpots(const Model& model, const Structure& structure,
                                         const Wishes& wishes, std::vector<std::string>& problems);

}  // namespace boltara
