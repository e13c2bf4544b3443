/*
 * Scrolls a content node inside its parent, the viewport, by moving its anchored position within
 * the limits that Range works out afresh each time. A drag places the content straight from the
 * finger, while OnLateUpdate measures the speed that this gives it. Once the drag is over,
 * OnLateUpdate lets the content coast on that speed, or spring back from beyond an end. It then
 * reports any change of place, whatever caused it.
 */
#include "engine/canvas/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_clip.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.1f;
// How quickly, per second, the measured velocity follows the finger's.
constexpr float kVelocityResponse = 10;
constexpr float kStretchiness = 0.55f;

// The further the content is pulled past its end, the less it follows; never a whole view.
float Stretched(float overdrawn, float viewSize) {
  const float pull = overdrawn * kStretchiness;
  // In a view of 400, pulling 400 too far gives a pull of 220 and moves the content about 142.
  return viewSize > 0 ? pull * viewSize / (std::abs(pull) + viewSize) : 0;
}

// One step of a critically damped spring towards an offset of 0.
void Spring(float& offset, float& velocity, float settleSeconds, float seconds) {
  const float stiffness = 2 / std::max(settleSeconds, 0.001f);
  // This is the spring's exact solution, not a step by step sum, so a long frame cannot make it
  // swing out of control.
  const float decay = std::exp(-stiffness * seconds);
  const float drift = (velocity + stiffness * offset) * seconds;
  offset = (offset + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;
  if (std::abs(offset) < kRestDistance) offset = velocity = 0;
}

}  // namespace

Node& ScrollView::BuildContent(Axis direction) {
  Node& viewport = GetNode();
  // Touches need a graphic to hit, so a bare viewport gets an invisible one.
  if (!viewport.Get<Graphic>()) viewport.Add<Image>().color.a = 0;
  viewport.Add<RectClip>();
  horizontal = direction == kAxisX;
  vertical = !horizontal;

  content = viewport.AddChild("Content");
  RectTransform& rect = content->UiRect();
  rect.SetAnchors(horizontal ? Vec2(0, 0) : Vec2(0, 1), horizontal ? Vec2(0, 1) : Vec2(1, 1));
  rect.SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return *content;
}

Node& ScrollView::Viewport() const { return *content->Parent(); }

// The lowest and highest anchored positions that leave no gap in the view. With a view from -200
// to 200, content 1000 high and its pivot and anchor at the top, y runs from 0, showing the top,
// to 600, showing the bottom. Content that fits gets a single position.
Rect ScrollView::Range() const {
  const RectTransform& rect = content->UiRect();
  const Rect view = Viewport().UiRect().LocalRect();
  // Content that is smaller than the view counts as grown around its pivot.
  const Vec2 size = glm::max(rect.Size() * Vec2(content->LocalScale()), view.Size());
  const Vec2 anchor = Vec2(content->LocalPosition()) - rect.AnchoredPosition();
  const Vec2 highest = view.min + size * rect.Pivot() - anchor;
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // Measured back from the highest position, so 0 is the left or bottom end and 1 the right or
  // top. Content pulled past an end gives values outside 0 to 1.
  const Vec2 scrolled = range.max - content->UiRect().AnchoredPosition();
  Vec2 position;
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (range.Size()[axis] > kRestDistance) position[axis] = scrolled[axis] / range.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const Axis axis : {kAxisX, kAxisY}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  // Range reads sizes, which must be up to date before a place is worked out from them.
  Layout::RebuildAll();
  const Rect range = Range();
  if (range.Size()[axis] <= kRestDistance) return;
  Vec2 place = content->UiRect().AnchoredPosition();
  place[axis] = range.max[axis] - position * range.Size()[axis];
  content->UiRect().SetAnchoredPosition(place);
  _velocity[axis] = 0;
}

void ScrollView::OnDragPossible(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
  if (!content) return;
  // At the beginning of a drag the delta reaches back to the press, so the content also makes up
  // the distance moved before the drag was recognised.
  _drag = {pointer.finger, ScreenToLocal(Viewport(), pointer.position - pointer.delta),
           content->UiRect().AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  if (!content || !_drag || _drag->finger != pointer.finger) return;
  // Worked out from the start of the drag each time, so neither rounding nor stretching builds up
  // from event to event.
  const Vec2 pulled =
      _drag->contentStart + ScreenToLocal(Viewport(), pointer.position) - _drag->pointerStart;
  const Rect range = Range();
  const Vec2 inside = glm::clamp(pulled, range.min, range.max);
  Vec2 place = content->UiRect().AnchoredPosition();
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (!Scrolls(axis)) continue;
    place[axis] = inside[axis];
    if (movement == Movement::Elastic) {
      place[axis] += Stretched(pulled[axis] - inside[axis], Viewport().UiRect().Size()[axis]);
    }
  }
  content->UiRect().SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
  if (_drag && _drag->finger == pointer.finger) _drag.reset();
}

void ScrollView::Coast(float seconds) {
  const Rect range = Range();
  const Vec2 before = content->UiRect().AnchoredPosition();
  Vec2 place = before;
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (!Scrolls(axis)) continue;
    float& speed = _velocity[axis];
    const float inside = std::clamp(place[axis], range.min[axis], range.max[axis]);
    float overdrawn = place[axis] - inside;
    if (std::abs(overdrawn) < kRestDistance) {
      // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
      // half a second halves it.
      speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
      if (std::abs(speed) < kRestSpeed) speed = 0;
      place[axis] = inside + speed * seconds;
    } else if (movement == Movement::Elastic) {
      Spring(overdrawn, speed, elasticity, seconds);
      place[axis] = inside + overdrawn;
    }
    if (movement == Movement::Clamped) {
      const float clamped = std::clamp(place[axis], range.min[axis], range.max[axis]);
      // The exchange hands back the place before clamping; if that differs, the content has hit an
      // end and stops.
      if (std::exchange(place[axis], clamped) != clamped) speed = 0;
    }
  }
  if (place != before) content->UiRect().SetAnchoredPosition(place);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (!_drag) Coast(seconds);

  const Vec2 place = content->UiRect().AnchoredPosition();
  if (_drag && inertia && _lastPosition) {
    const Vec2 fingerVelocity = (place - *_lastPosition) / seconds;
    // A frame of 0.02 seconds moves the velocity a fifth of the way to the finger's, which evens
    // out jerks; one of 0.1 or more takes it over whole.
    _velocity = Lerp(_velocity, fingerVelocity, Clamp01(seconds * kVelocityResponse));
  }
  // After being enabled there is no last position, so the first update raises the event even if
  // nothing moved.
  if (std::exchange(_lastPosition, place) != place) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  _drag.reset();
  // Forgotten so that a move made while disabled is not later measured as speed.
  _lastPosition.reset();
  StopMovement();
}

}  // namespace boltara
