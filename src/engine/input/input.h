#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace boltara {

class Object;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger in the present frame. Positions are pixels from the bottom left.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  // Since the previous frame.
  bool isCaptured = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit };

// Typed UTF-8 text, or an editing key.
using Keystroke = std::variant<std::string, EditKey>;

// What the player does in the present frame. The window queues events at any time, and they take
// effect at the start of the next frame.
class Input {
 public:
  // Hooks input into the frame; every other call does so too.
  static void Start();

  // A finger that goes down and up between two frames is down in one frame and up in the next.
  static void QueueDown(int finger, Vec2 position);
  static void QueueMove(int finger, Vec2 position);
  static void QueueUp(int finger, Vec2 position);
  // As if two fingers had spread by this many pixels; negative pinches.
  static void QueuePinch(float pixels);
  static void QueueText(std::string text);
  static void QueueKey(EditKey key);
  // Every finger that is down is cancelled in the next frame. Pausing the app does this.
  static void CancelTouches();

  // For a screen of the phone's own, over the game. The fingers that are down are cancelled, and
  // while the owner lives new ones appear in AllTouches alone, which the event system reads.
  static void Capture(const Object& owner);
  static bool IsCaptured();
  static std::span<const Touch> AllTouches();

  // In the order in which they went down, those that end in this frame included.
  static std::span<const Touch> Touches();
  static int TouchCount();

  // The primary pointer is the finger that went down while no other was the primary one.
  static bool PointerDown();
  // From the frame in which it goes down to the one before it goes up.
  static bool PointerHeld();
  // Also when it is cancelled.
  static bool PointerUp();
  // Stays where it was last seen.
  static Vec2 PointerPosition();

  // The wheel's stand-in for a pinch in this frame, in pixels of spread.
  static float Pinch();

  static std::span<const Keystroke> Keystrokes();
  static bool WantsKeyboard();
  static void SetWantsKeyboard(bool wanted);
};

}  // namespace boltara
