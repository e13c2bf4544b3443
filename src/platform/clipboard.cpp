/*
 * Reads and writes the system clipboard through SDL; a failed copy is only logged.
 */
#include "platform/clipboard.h"

#include <SDL.h>
#include <memory>

#include "engine/core/log.h"

namespace boltara {

std::string DesktopClipboard::Text() const {
  // SDL allocates this text, so SDL_free has to release it.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void DesktopClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

}  // namespace boltara
