/*
 * Turns each finger's touches into a Press and sends its events to handlers found by walking up
 * the tree from the topmost graphic hit. The global Dispatcher keeps the presses by finger, and in
 * each pointer phase handles the new touches before it ends presses that were switched off.
 * ClickTargetAt and FindTapPoint use the same hit test and the same walk as a Press, so their
 * answers match what a tap would do.
 */
#include "engine/canvas/event_system.h"
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Collects references before anything is called, so that Send does not walk the node's component
// list while a handler changes it. Disabled components are left out.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node& node) {
  std::vector<Ref<Handler>> handlers;
  for (Component* component : node.Components()) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// The search starts at the node itself. A node whose handlers are all disabled is passed over, and
// null goes in and out as null.
template <class Handler>
Node* NearestWith(Node* node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
  return node;
}

// Any handler may destroy the node or the other handlers, and one that fails stops only itself.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& pointer) {
  if (!node) return;
  for (const Ref<Handler>& handler : HandlersOn<Handler>(*node)) {
    if (handler) LogFailure([&] { (handler.Get()->*method)(pointer); });
  }
}

// Null counts as on while the system is enabled, so a press that hit nothing, or whose node is
// gone, is not cut off for that reason.
bool IsSwitchedOn(const Node* node) {
  const Canvas* canvas = node ? Canvas::RootOf(*node) : nullptr;
  return EventSystem::IsEnabled() || (canvas && canvas->isSystemOverlay);
}

// The node that a touch at the point reaches now, or null.
Node* TopHit(const std::vector<VisibleGraphic>& graphics, Vec2 point) {
  // The list is in drawing order, so the search from its end finds the topmost graphic. Only that
  // one counts: if it is switched off the result is null, and nothing behind it gets the touch.
  const auto top = std::find_if(graphics.rbegin(), graphics.rend(), [&](const VisibleGraphic& it) {
    return it.takesTouches && it.Contains(point);
  });
  Node* hit = top == graphics.rend() ? nullptr : &top->graphic->GetNode();
  return IsSwitchedOn(hit) ? hit : nullptr;
}

// One finger, from going down to going up.
class Press {
 public:
  explicit Press(const Touch& touch)
      : _pointer{
            .finger = touch.finger, .position = touch.position, .pressPosition = touch.position} {
    // All targets are settled before the first event goes out, so what OnPointerDown does to the
    // tree cannot redirect this press.
    Node* hit = TopHit(VisibleGraphics(), touch.position);
    _hit = hit;
    _pressed = NearestWith<IPressHandler>(hit);
    _clicked = NearestWith<IClickHandler>(hit);
    _dragged = NearestWith<IDragHandler>(hit);
    Send(_pressed, &IPressHandler::OnPointerDown, _pointer);
    Send(_dragged, &IDragHandler::OnDragPossible, _pointer);
  }

  bool IsCutOff() const { return !IsSwitchedOn(_hit.Get()); }

  void Move(const Touch& touch) {
    // Updated even when there is nothing to drag, because End tests for a click at the last
    // position.
    _pointer.position = touch.position;
    _pointer.delta = touch.delta;
    if (touch.delta == Vec2(0) || !_dragged || !_dragged->IsActiveInHierarchy()) return;
    if (!_isDragging) BeginDragIfFarEnough();
    if (_isDragging) Send(_dragged, &IDragHandler::OnDrag, _pointer);
  }

  void End(bool mayClick) {
    Send(_pressed, &IPressHandler::OnPointerUp, _pointer);
    // The hit test is made anew after OnPointerUp, so a node that has been covered or moved away
    // by then is not clicked. Without the test for null, a press with no click target would match
    // an empty spot.
    if (mayClick && _clicked && _clicked == EventSystem::ClickTargetAt(_pointer.position)) {
      Send(_clicked, &IClickHandler::OnPointerClick, _pointer);
    }
    if (_isDragging) Send(_dragged, &IDragHandler::OnEndDrag, _pointer);
  }

 private:
  void BeginDragIfFarEnough() {
    PointerEvent sincePress = _pointer;
    sincePress.delta = _pointer.position - _pointer.pressPosition;
    // Measured from where the finger went down, not from the last frame: 6 pixels right and then 8
    // up make a distance of 10, which is enough.
    if (glm::length(sincePress.delta) < EventSystem::kDragThreshold) return;
    _isDragging = true;
    // A drag on another node takes the press over, as when a list is dragged by a button in it:
    // the button loses its click and gets its OnPointerUp early. A node that is both clicked and
    // dragged keeps its click.
    if (_clicked != _dragged) _clicked = nullptr;
    if (_pressed != _dragged)
      Send(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _pointer);
    // This event carries the whole movement since the press. Move sends OnDrag right after it,
    // with the last frame's delta only.
    Send(_dragged, &IDragHandler::OnBeginDrag, sincePress);
  }

  PointerEvent _pointer;
  Ref<Node> _hit, _pressed, _clicked, _dragged;
  bool _isDragging = false;
};

class Dispatcher : public Object {
 public:
  Dispatcher() {
    Input::Start();
    Engine::On(Phase::Pointer).Subscribe(*this, &Dispatcher::Dispatch);
  }

  bool enabled = true;

 private:
  void Dispatch() {
    for (const Touch& touch : Input::AllTouches()) Handle(touch);
    for (auto next = _presses.begin(); next != _presses.end();) {
      const auto press = next++;
      // The press leaves the map before its handlers run, and next already points past it. The
      // extracted handle keeps the Press alive until End returns.
      if (press->second.IsCutOff()) _presses.extract(press).mapped().End(false);
    }
  }

  void Handle(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
      _presses.insert_or_assign(touch.finger, Press(touch));
      return;
    }
    const auto found = _presses.find(touch.finger);
    // A press that is cut off gets no more movement here. The loop in Dispatch ends it without a
    // click.
    if (found == _presses.end() || found->second.IsCutOff()) return;
    found->second.Move(touch);
    // Move has already taken in the last position. A touch that is over in any phase but Ended
    // finishes the press without a click.
    if (touch.IsOver()) _presses.extract(found).mapped().End(touch.phase == TouchPhase::Ended);
  }

  std::map<int, Press> _presses;
};

// A point of the graphic's visible part at which a tap clicks the node.
std::optional<Vec2> FindTapPoint(const std::vector<VisibleGraphic>& graphics,
                                 const VisibleGraphic& graphic, const Node& node) {
  // The centre comes first, then points towards the edges, 25 in all. Across an area from 100 to
  // 300 they lie at 200, 140, 260, 106 and 294.
  static constexpr float kProbes[] = {0.5f, 0.2f, 0.8f, 0.03f, 0.97f};
  const Rect area{glm::max(graphic.screenRect.min, graphic.clip.min),
                  glm::min(graphic.screenRect.max, graphic.clip.max)};
  for (const float x : kProbes) {
    for (const float y : kProbes) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      if (NearestWith<IClickHandler>(TopHit(graphics, point)) == &node) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

void EventSystem::Start() { Global<Dispatcher>(); }
bool EventSystem::IsEnabled() { return Global<Dispatcher>().enabled; }
void EventSystem::SetEnabled(bool enabled) { Global<Dispatcher>().enabled = enabled; }

std::vector<Node*> EventSystem::HitsAt(Vec2 screenPoint) {
  Start();
  std::vector<Node*> hits;
  for (const VisibleGraphic& it : VisibleGraphics()) {
    if (it.takesTouches && it.Contains(screenPoint)) hits.push_back(&it.graphic->GetNode());
  }
  std::ranges::reverse(hits);
  return hits;
}

Node* EventSystem::ClickTargetAt(Vec2 screenPoint) {
  return NearestWith<IClickHandler>(TopHit(VisibleGraphics(), screenPoint));
}

std::vector<EventSystem::Clickable> EventSystem::Clickables() {
  std::vector<Clickable> clickables;
  const std::vector<VisibleGraphic> graphics = VisibleGraphics();
  for (const VisibleGraphic& graphic : graphics) {
    if (!graphic.takesTouches) continue;
    Node* node = NearestWith<IClickHandler>(&graphic.graphic->GetNode());
    // A node is listed once however many graphics it has. It is only added when a tap point is
    // found, so if one graphic is covered a later one may still supply the point.
    if (!node || std::ranges::count(clickables, node, &Clickable::node) > 0) continue;
    if (const auto point = FindTapPoint(graphics, graphic, *node)) {
      clickables.push_back({node, *point});
    }
  }
  return clickables;
}

}  // namespace boltara
