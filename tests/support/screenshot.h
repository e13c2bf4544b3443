#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace boltara {

// The run's windowless renderer. It draws at the Screen's size; see Screen::Resize.
Renderer& TestRenderer();

// Both show the scene as the last frame left it.
Screenshot TakeScreenshot();
void SaveScreenshot(const std::string& path);

}  // namespace boltara
