/*
 * Turns events that the window queues at any time into one picture of touches, keystrokes and
 * pinch per frame. The queue calls only add to the queue; BeginFrame, subscribed to the input
 * phase, drains it, and the touch getters read what it left until the next frame. Captured touches
 * stay in the full list but are filtered out of the one behind Touches, and they never become the
 * primary pointer.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/global.h"

namespace boltara {
namespace {

struct TouchEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int finger;
  Vec2 position;
};

struct Queued {
  std::vector<TouchEvent> touches;
  std::vector<Keystroke> keystrokes;
  float pinch = 0;
  bool cancel = false;
};

class InputState : public Object {
 public:
  InputState() {
    Engine::On(Phase::Input).Subscribe(*this, &InputState::BeginFrame);
    Engine::OnPause().Subscribe(*this, [](bool paused) {
      if (paused) Input::CancelTouches();
    });
  }

  Touch* Primary() { return _primaryFinger ? Find(*_primaryFinger) : nullptr; }

  bool IsCaptured() const { return std::ranges::any_of(captors, &Lifetime::object); }

  Queued queued;
  std::vector<std::shared_ptr<Lifetime>> captors;
  std::vector<Touch> touches, uncapturedTouches;
  std::vector<Keystroke> keystrokes;
  Vec2 pointerPosition;
  float pinch = 0;
  bool wantsKeyboard = false;

 private:
  void BeginFrame() {
    keystrokes = std::exchange(queued.keystrokes, {});
    pinch = std::exchange(queued.pinch, 0);
    // Ageing comes before the new events, or a touch that begins now would at once turn
    // Stationary. A cancel likewise hits just the fingers that were already down.
    AgeTouches(std::exchange(queued.cancel, false));
    TakeEvents();
    uncapturedTouches = touches;
    std::erase_if(uncapturedTouches, [](const Touch& touch) { return touch.isCaptured; });
    if (const Touch* primary = Primary()) pointerPosition = primary->position;
  }

  void AgeTouches(bool cancel) {
    // Touches that are over were shown for one whole frame and go now, which frees the primary
    // role for the next finger to go down.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    if (!Primary()) _primaryFinger.reset();
    for (Touch& touch : touches) {
      touch.phase = cancel ? TouchPhase::Cancelled : TouchPhase::Stationary;
      touch.delta = {};
    }
  }

  // A finger that has begun or ended is done for this frame: its later events keep until the next.
  void TakeEvents() {
    // The exchange empties the queue first, so events put back below keep their order, ahead of
    // newer ones. Down, Move and Up between two frames give Began in the first frame, then Ended,
    // with the move in its delta, in the second.
    for (const TouchEvent& event : std::exchange(queued.touches, {})) {
      Touch* touch = Find(event.finger);
      if (!touch) {
        // A Move or Up for an unknown finger is dropped, such as one that trails in after its
        // touch was cancelled.
        if (event.kind == TouchEvent::Kind::Down) Begin(event);
      } else if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        queued.touches.push_back(event);
      } else {
        Continue(*touch, event);
      }
    }
  }

  void Begin(const TouchEvent& event) {
    // Fixed for the life of the touch: one that began under a capture stays captured even after
    // the owner is gone.
    const bool isCaptured = IsCaptured();
    touches.push_back(
        {.finger = event.finger, .position = event.position, .isCaptured = isCaptured});
    if (!_primaryFinger && !isCaptured) _primaryFinger = event.finger;
  }

  static void Continue(Touch& touch, const TouchEvent& event) {
    if (event.position != touch.position) touch.phase = TouchPhase::Moved;
    if (event.kind == TouchEvent::Kind::Up) touch.phase = TouchPhase::Ended;
    // Several moves in one frame add up: from x 10 to 14 and then to 11 gives a delta of 1.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
  }

  Touch* Find(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
  }

  std::optional<int> _primaryFinger;
};

InputState& State() { return Global<InputState>(); }

}  // namespace

void Input::Start() { State(); }

void Input::QueueDown(int finger, Vec2 position) {
  State().queued.touches.push_back({TouchEvent::Kind::Down, finger, position});
}

void Input::QueueMove(int finger, Vec2 position) {
  State().queued.touches.push_back({TouchEvent::Kind::Move, finger, position});
}

void Input::QueueUp(int finger, Vec2 position) {
  State().queued.touches.push_back({TouchEvent::Kind::Up, finger, position});
}

void Input::QueuePinch(float pixels) { State().queued.pinch += pixels; }
void Input::QueueText(std::string text) { State().queued.keystrokes.emplace_back(std::move(text)); }
void Input::QueueKey(EditKey key) { State().queued.keystrokes.emplace_back(key); }

void Input::CancelTouches() {
  // Pending events go too, so a finger whose Down was still queued never becomes a touch.
  State().queued.touches.clear();
  State().queued.cancel = true;
}

void Input::Capture(const Object& owner) {
  // Owners that have died are pruned only here; until then IsCaptured skips them by their null
  // object.
  std::erase_if(State().captors, [](const auto& captor) { return !captor->object; });
  State().captors.push_back(owner.GetLifetime());
  CancelTouches();
}

bool Input::IsCaptured() { return State().IsCaptured(); }
std::span<const Touch> Input::AllTouches() { return State().touches; }

std::span<const Touch> Input::Touches() { return State().uncapturedTouches; }
int Input::TouchCount() { return static_cast<int>(Touches().size()); }

bool Input::PointerDown() {
  const Touch* primary = State().Primary();
  return primary && primary->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
  const Touch* primary = State().Primary();
  return primary && !primary->IsOver();
}

bool Input::PointerUp() {
  const Touch* primary = State().Primary();
  return primary && primary->IsOver();
}

Vec2 Input::PointerPosition() { return State().pointerPosition; }
float Input::Pinch() { return IsCaptured() ? 0 : State().pinch; }
std::span<const Keystroke> Input::Keystrokes() { return State().keystrokes; }
bool Input::WantsKeyboard() { return State().wantsKeyboard; }
void Input::SetWantsKeyboard(bool wanted) { State().wantsKeyboard = wanted; }

}  // namespace boltara
