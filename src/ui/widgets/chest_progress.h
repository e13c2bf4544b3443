#pragma once

#include "engine/scene/component.h"

namespace boltara {

class Slider;
class Text;

// How far a chest is from opening: a slider and a "start/end" label.
class ChestProgress : public Component {
 public:
  void ShowProgress(int start, int end);
  // Creeps up to the new progress, then pops the label.
  Task<> SmoothProgress(int start, int end);

  Ref<Slider> slider;
  Ref<Text> txtProgress;

 private:
  float current = 0;
};

}  // namespace boltara
