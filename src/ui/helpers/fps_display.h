#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class Text;

// The smoothed frame time, at the top left above everything. Its node must lie on no canvas.
class FPSDisplay : public Component {
 public:
  // In seconds.
  float deltaTime = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnEnable() override { ShowLabel(true); }
  void OnDisable() override { ShowLabel(false); }

 private:
  void ShowLabel(bool shown);

  Ref<Text> _label;
};

}  // namespace boltara
