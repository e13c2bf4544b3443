#include "board/camera/zoom_handle.h"

#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// By how many phone pixels the two have moved apart in this frame.
float Spread(const Touch& a, const Touch& b) {
  return Screen::ToPhonePixels(glm::distance(a.position, b.position) -
                               glm::distance(a.position - a.delta, b.position - b.delta));
}

}  // namespace

void ZoomHandle::OnCreate() {
  _slider = GetNode().Get<Slider>();
  _slider->minValue = minZoom;
  _slider->maxValue = maxZoom;
  _slider->onValueChanged.Subscribe(*this, [this](float value) { _onZoom.Raise(value); });
}

void ZoomHandle::OnStart() { ZoomTo(1); }

void ZoomHandle::OnUpdate() {
  const std::span<const Touch> touches = Input::Touches();
  const bool isPinching = touches.size() == 2;
  if (!isPinching && Input::Pinch() == 0) return;
  const float spread = Input::Pinch() + (isPinching ? Spread(touches[0], touches[1]) : 0);
  ZoomTo(_slider->Value() + spread * pinchZoomSpeed);
}

// Tells the listeners also when the value stays as it is.
void ZoomHandle::ZoomTo(float value) {
  _slider->SetValueWithoutNotify(value);
  _onZoom.Raise(_slider->Value());
}

}  // namespace boltara
