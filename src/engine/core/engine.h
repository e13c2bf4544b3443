#pragma once

#include <cstdint>

#include "engine/core/signal.h"

namespace boltara {

class Clock;

// The steps of a frame, in order. A system subscribes to its own when it is first created.
enum class Phase {
  Input,       // Queued touches become this frame's touches.
  Start,       // Components' first frame.
  Pointer,     // The UI gets the touches.
  Physics,     // Fixed steps.
  Update,      // Components.
  Tweens,      //
  Clips,       // Keyframed animation and particles.
  Tasks,       // Waits that are over resume.
  LateUpdate,  // Components.
  Destroy,     // What was destroyed in this frame goes.
  Layout,      // Canvases follow their cameras and arrange their nodes.
  Commit,      // The frame's preference writes are saved.
  Count,
};

// One run of the game: the frame loop, and the life of every Global<T>(). One at a time.
class Engine {
 public:
  // The clock must outlive the engine.
  Engine(const Clock& clock, std::uint64_t seed);
  Engine(const Engine&) = delete;
  // The ordinary exit: the quit notice, every scene unloaded, a last commit.
  ~Engine();

  void Step();
  // The app goes to the background, or comes back.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }
  // Stops the game for good: from then on a frame only lays out the canvases, so that what is on
  // screen stays readable, and nothing else moves.
  void Halt() { _halted = true; }
  bool IsHalted() const { return _halted; }

  static Signal<>& On(Phase phase);
  static Signal<bool>& OnPause();
  static Signal<>& OnQuit();
  // After the quit notice: the scenes take themselves down.
  static Signal<>& OnShutdown();

 private:
  bool _paused = false;
  bool _halted = false;
};

}  // namespace boltara
