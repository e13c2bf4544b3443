#pragma once

#include "engine/scene/component.h"

namespace boltara {

// A slanted band of light across the graphics of its own node.
class Shine final : public Component {
 public:
  // The band crosses from left to right as this runs from 0 to 1, and is out of sight at both.
  float location = 0;
  // As a fraction of the way across.
  float width = 0.4f;
  float brightness = 0.7f;
  // How far the band leans to the right, in degrees.
  float angle = 25;
};

}  // namespace boltara
