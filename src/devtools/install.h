/*
 * Declares how the developer tools are registered and shown in the showcase.
 */
#pragma once

namespace boltara {
struct Showcase;
}

namespace boltara::DevTools {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace boltara::DevTools
