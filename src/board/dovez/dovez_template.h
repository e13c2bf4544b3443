#pragma once

#include "engine/core/math.h"

namespace boltara {

class Dovez;
class Node;

// The screw's template. Mechanics are added to the same node afterwards.
Dovez& BuildDovez(Node& node);

// A new screw as the parent's last child, at a pose in the parent's space.
Dovez& CreateDovez(Node& parent, Vec3 localPosition, Quat localRotation);

}  // namespace boltara
