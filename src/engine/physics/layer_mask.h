#pragma once

#include <cstdint>

namespace boltara {

// One bit for each of the 32 node layers.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

}  // namespace boltara
