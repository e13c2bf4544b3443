#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Greys the image of its node.
class GreyscaleImage final : public Component {
 public:
  void GreyScale(bool value);
};

}  // namespace boltara
