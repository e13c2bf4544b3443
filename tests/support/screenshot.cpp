/*
 * Keeps one renderer in a global and takes and saves the pictures through it.
 */
#include "support/screenshot.h"

#include "engine/core/global.h"

namespace boltara {

Renderer& TestRenderer() { return Global<Renderer>(); }

Screenshot TakeScreenshot() { return TestRenderer().Capture(); }

void SaveScreenshot(const std::string& path) { TakeScreenshot().SavePng(path); }

}  // namespace boltara
