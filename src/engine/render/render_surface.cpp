/*
 * Starts SDL's video system for the object's lifetime and opens a window with an OpenGL ES 3
 * context in it. The constructor throws when there is no video, while Open reports failure by its
 * result, so that the derived class decides whether to call ThrowNoContext.
 */
#include "engine/render/render_surface.h"

#include <utility>

#include <SDL.h>

#include <fmt/format.h>

namespace boltara {

RenderSurface::RenderSurface(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Taken back at once, so that later readers of the hint see what the user asked for, not what
  // was insisted on here.
  if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) throw DisplayError(fmt::format("No display to draw on: {}", SDL_GetError()));
}

RenderSurface::~RenderSurface() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderSurface::Open(const std::string& title, glm::ivec2 size, unsigned flags) {
  Close();
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_OPENGL | flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // A window without a context stays until the next Open or the destructor closes it.
  return _context != nullptr;
}

void RenderSurface::ThrowNoContext() {
  throw DisplayError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
}

void RenderSurface::Close() {
  if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
  if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

}  // namespace boltara
