#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace boltara {

// There is no display, or it offers no OpenGL ES 3. The text is one line, fit for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something to draw on, with an OpenGL ES 3 context that is current while it lives. The samples
// that smooth the models' edges are in targets of each kind's own; the context's surface has none.
class RenderSurface {
 public:
  RenderSurface(const RenderSurface&) = delete;
  virtual ~RenderSurface();

  // Makes this the target of drawing, at the size of the Screen.
  virtual void Begin() = 0;
  // Turns the samples into pixels, which can then be read.
  virtual void Resolve() {}
  virtual void Present() = 0;

 protected:
  // `driver` names SDL's video driver; null leaves the choice to SDL. Throws DisplayError.
  explicit RenderSurface(const char* driver);
  // False, with the reason in SDL_GetError, when there is no such context.
  bool Open(const std::string& title, glm::ivec2 size, unsigned flags);
  [[noreturn]] static void ThrowNoContext();

  SDL_Window* _window = nullptr;

 private:
  void Close();

  void* _context = nullptr;
};

}  // namespace boltara
