#pragma once

namespace boltara {

struct Showcase;

namespace MagicCauldron {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace MagicCauldron
}  // namespace boltara
