#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

class Slider;

class IZoomHandle {
 public:
  virtual ~IZoomHandle() = default;

  // 1 shows the model as it was framed; more shows it larger.
  virtual Signal<float>& OnZoom() = 0;
};

// Zooms by the Slider of its node, which two fingers and the wheel move as well.
class ZoomHandle : public Component, public IZoomHandle {
 public:
  static constexpr float pinchZoomSpeed = 0.001f;

  Signal<float>& OnZoom() override { return _onZoom; }

  float minZoom = 0.8f;
  float maxZoom = 2;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ZoomTo(float value);

  Ref<Slider> _slider;
  Signal<float> _onZoom;
};

}  // namespace boltara
