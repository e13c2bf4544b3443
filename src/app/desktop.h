#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

union SDL_Event;

namespace boltara {

class Game;

// Runs the game in a window. The mouse is a finger, the wheel a pinch, and minimising the window is
// the phone's pause.
class Desktop {
 public:
  Desktop(Game& game, std::unique_ptr<Window> window);

  // Until the window is closed.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FitScreenToWindow();
  void FollowKeyboardWish();
  void WaitForNextFrame();

  Game& _game;
  std::unique_ptr<Window> _window;
  Renderer _renderer{*_window};
  // Lends the renderer to the game's screenshots for as long as the window is there.
  Object _lender;
  // The system's ids of the fingers that are down; a finger's number is its place here.
  std::vector<std::optional<std::int64_t>> _fingers;
  double _nextFrameAt = 0;
  bool _isMouseDown = false;
  bool _quit = false;
  bool _hasShownPicture = false;
};

}  // namespace boltara
