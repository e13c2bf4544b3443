/*
 * Drives the game from SDL: one loop takes the system's events, steps the game and draws it.
 * Events become queued input for the next step, with the mouse as finger 0 and touches numbered
 * from 1. While the game is paused the loop blocks inside SDL and draws nothing. The window's size
 * is copied to Screen ahead of each step, and the positions of touches are scaled by it.
 */
#include "app/desktop.h"

#include <SDL.h>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "devtools/background_run.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"

namespace boltara {
namespace {

constexpr int kMouseFinger = 0;
constexpr float kPinchPixelsPerNotch = 80;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Submit},       {SDLK_KP_ENTER, EditKey::Submit}};

}  // namespace

// The renderer is built from the window, so the window's field has to stay declared before the
// renderer's; members are initialised in the order of their declaration.
Desktop::Desktop(Game& game, std::unique_ptr<Window> window)
    : _game(game), _window(std::move(window)) {
  // A real finger must not arrive a second time as the mouse, nor the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  FitScreenToWindow();
  SoundManager::Get().OpenDeviceAside();
  ScreenCapture::Lend(_lender, [this](int scale) { return _renderer.Capture(scale); });
}

void Desktop::Run() {
  while (!_quit) {
    SDL_Event event;
    // Blocks until an event comes, so a pause costs no frames. The loop then checks again, since
    // that event may have ended the pause or the program.
    if (_game.IsPaused()) {
      if (SDL_WaitEvent(&event)) Handle(event);
      continue;
    }
    WaitForNextFrame();
    while (SDL_PollEvent(&event)) Handle(event);
    // One of the events just handled may have paused the game, and then this frame is dropped.
    if (_game.IsPaused()) continue;
    FitScreenToWindow();
    _game.Step();
    FollowKeyboardWish();
    _renderer.Prepare();
    _renderer.Draw();
    // What the time to the first picture is measured by.
    if (!std::exchange(_hasShownPicture, true)) Log::Info("The first picture is on the screen");
  }
}

// Sleeps until the frame is due, then sets the next due time. At 60 frames a second, a frame due
// at 10.000 and reached at 9.990 waits 10 ms, and the next is due at 10.017. Reached at 10.050 it
// does not wait, and the next is due at 10.067.
void Desktop::WaitForNextFrame() {
  const double now = SystemClock().SteadySeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameAt - now));
  // Counting from the due time keeps the rate exact; a late frame is not made up for.
  _nextFrameAt = std::max(_nextFrameAt, now) + 1.0 / Time::TargetFrameRate();
}

void Desktop::FitScreenToWindow() {
  // Both sides are kept at 1 or more, so a window that reports no pixels does not give the screen
  // an empty side.
  const glm::ivec2 size = glm::max(_window->PixelSize(), 1);
  if (Vec2(size) != Screen::Size()) Screen::Resize(size.x, size.y);
}

void Desktop::FollowKeyboardWish() {
  // Text input is switched only when the wish and SDL's own state differ.
  if (Input::WantsKeyboard() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  Input::WantsKeyboard() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Desktop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _quit = true;
      return;
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return HandleMouse(event);
    case SDL_MOUSEWHEEL:
      return Input::QueuePinch(event.wheel.preciseY * kPinchPixelsPerNotch);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(event);
    case SDL_TEXTINPUT:
      return Input::QueueText(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_AUDIODEVICEADDED:
    case SDL_AUDIODEVICEREMOVED:
      return SoundManager::Get().onDeviceChanged.Raise();
    default:
      return;
  }
}

void Desktop::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // With the presses forgotten, HandleMouse and HandleFinger drop a motion or release that
      // still arrives for them later.
      _isMouseDown = false;
      _fingers.clear();
      return _game.SetPaused(!Global<BackgroundRun>().isAllowed);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return _game.SetPaused(false);
    default:
      return;
  }
}

void Desktop::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    const Vec2 point = _window->ToScreenPoint({event.motion.x, event.motion.y});
    if (_isMouseDown) Input::QueueMove(kMouseFinger, point);
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = _window->ToScreenPoint({event.button.x, event.button.y});
  const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
  // A press while already down, or a release without a press, changes nothing and is dropped.
  if (std::exchange(_isMouseDown, isDown) == isDown) return;
  isDown ? Input::QueueDown(kMouseFinger, point) : Input::QueueUp(kMouseFinger, point);
}

void Desktop::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A laptop's touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  auto place = std::ranges::find(_fingers, std::optional(touch.fingerId));
  if (place == _fingers.end()) {
    if (event.type != SDL_FINGERDOWN) return;
    // The first slot left empty by a lifted finger is taken again before the list grows. With ids
    // 70 and 90 down as fingers 1 and 2, lifting 70 leaves 90 as finger 2, and the next touch
    // becomes finger 1.
    place = std::ranges::find(_fingers, std::optional<std::int64_t>());
    if (place == _fingers.end()) place = _fingers.emplace(place);
    *place = touch.fingerId;
  }
  const int finger = kMouseFinger + 1 + static_cast<int>(place - _fingers.begin());
  // SDL gives a touch as fractions from 0 to 1 with y running down. Flipped, a y of 0.25 on a
  // screen 1000 high becomes 750.
  const Vec2 point = Vec2(touch.x, 1 - touch.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) {
    Input::QueueDown(finger, point);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::QueueMove(finger, point);
  } else {
    Input::QueueUp(finger, point);
    // The slot is emptied rather than erased, since erasing would renumber the fingers behind it.
    place->reset();
  }
}

void Desktop::HandleKey(const SDL_Event& event) {
  const SDL_Keycode code = event.key.keysym.sym;
  // A held letter counts as one press, while the editing keys below take repeats too, so that
  // holding Backspace goes on deleting.
  if (code >= SDLK_a && code <= SDLK_z && !event.key.repeat) {
    const auto letter = static_cast<char>(code);
    event.type == SDL_KEYDOWN ? Keys::QueueDown(letter) : Keys::QueueUp(letter);
  }
  if (event.type != SDL_KEYDOWN) return;
  for (const auto& [edit, key] : kEditKeys) {
    if (code == edit) Input::QueueKey(key);
  }
}

}  // namespace boltara
