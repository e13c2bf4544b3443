/*
 * Numbers the physics layers and derives every query mask from those numbers, so a layer is
 * renumbered in one place.
 */
#pragma once

#include <cstdint>

namespace boltara {

// The board's physics layers, and the masks of its ray queries.
struct LayerMaskConfig {
  static constexpr int DOVEZ_LAYER = 20;
  static constexpr int STATIC_OBSTACLE_LAYER = 21;
  static constexpr int DYNAMIC_OBSTACLE_LAYER = 22;

  // A mask has the bit of its layer set: layer 20 gives 0x100000.
  static constexpr std::uint32_t DOVEZ_LAYER_MASK = 1u << DOVEZ_LAYER;
  static constexpr std::uint32_t STATIC_OBSTACLE_LAYER_MASK = 1u << STATIC_OBSTACLE_LAYER;
  static constexpr std::uint32_t OBSTACLE_LAYER_MASK =
      STATIC_OBSTACLE_LAYER_MASK | 1u << DYNAMIC_OBSTACLE_LAYER;
  // Screws are left out, so one screw never counts as covering another.
  static constexpr std::uint32_t BLOCK_DOVEZ_LAYER_MASK = OBSTACLE_LAYER_MASK;
  static constexpr std::uint32_t CLICK_LAYER_MASK = DOVEZ_LAYER_MASK | OBSTACLE_LAYER_MASK;
};

}  // namespace boltara
