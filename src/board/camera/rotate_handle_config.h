#pragma once

#include <boost/describe.hpp>

#include "framework/config/game_config.h"

namespace boltara {

class RotateHandleConfig : public GameConfig {
 public:
  static constexpr const char* CONFIG_NAME = "RotateHandleConfig";

  float sensitivity = 0.03f;       // Degrees of turn for each pixel of velocity.
  float threshold = 0.5f;          // Shorter drags, in pixels, are ignored.
  float stopAcceleration = 0.15f;  // The share of the velocity that is lost in each frame.
  float maxVelocity = 15;          // Degrees a frame.
  float autoRotateInterval = 5;    // Idle seconds before the model turns by itself.
};
BOOST_DESCRIBE_STRUCT(RotateHandleConfig, (),
                      (sensitivity, threshold, stopAcceleration, maxVelocity, autoRotateInterval))

}  // namespace boltara
