/*
 * Holds the default colour distribution and the obstacles' physics material as described, loadable
 * fields.
 */
#pragma once

#include "board/colors/color_distribution.h"
#include "board/config/boltara_config.h"
#include "engine/physics/collider.h"

namespace boltara {

// Boost.Describe looks a description up through the type's own namespace, so this must stay in the
// one that holds PhysicsMaterial.
BOOST_DESCRIBE_STRUCT(PhysicsMaterial, (), (friction, bounciness))

// What every level shares.
class BoltaraDatabase : public BoltaraConfig {
 public:
  const ColorDistributionConfig& DefaultColorDistributionConfig() const {
    return defaultColorDistributionConfig;
  }
  PhysicsMaterial ObstaclePhysicsMaterial() const { return obstaclePhysicsMaterial; }

  ColorDistributionConfig defaultColorDistributionConfig;
  PhysicsMaterial obstaclePhysicsMaterial;
};
BOOST_DESCRIBE_STRUCT(BoltaraDatabase, (),
                      (defaultColorDistributionConfig, obstaclePhysicsMaterial))

}  // namespace boltara
