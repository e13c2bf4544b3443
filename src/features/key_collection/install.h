#pragma once

namespace boltara {

struct Showcase;

namespace KeyCollection {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace KeyCollection
}  // namespace boltara
