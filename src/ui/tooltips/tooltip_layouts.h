#pragma once

namespace boltara {

// Registers the templates of the three bubbles.
void AddTooltipTemplates();

}  // namespace boltara
