#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Shows what lies below its node, and lets it be touched, only inside the node's rectangle. The
// clip stays upright: a turned node clips to the box around it.
class RectClip final : public Component {};

}  // namespace boltara
