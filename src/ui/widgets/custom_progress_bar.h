#pragma once

#include "engine/scene/component.h"

namespace boltara {

class SlicedFilledImage;
class Text;

// A bar with a "current/total" label.
class CustomProgressBar : public Component {
 public:
  void SetValue(float total, float current);

  Ref<SlicedFilledImage> fillImage;
  Ref<Text> valueText;
};

}  // namespace boltara
