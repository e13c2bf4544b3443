#pragma once

#include "level_tool/spots.h"

namespace boltara {

// Chooses the screws of each part among its spots: as many as are wished for, shared out by
// surface, and spread evenly. The answer points into `spots`.
std::vector<std::vector<const Spot*>> SpreadScrews(const Model& model, const Wishes& wishes,
                                                   const std::vector<std::vector<Spot>>& spots,
                                                   std::vector<std::string>& problems);

}  // namespace boltara
