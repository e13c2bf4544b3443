#pragma once

#include "engine/core/math.h"

namespace boltara {

// A camera as one frame is drawn with it.
struct Viewpoint {
  Mat4 view{1};
  Mat4 projection{1};
};

}  // namespace boltara
