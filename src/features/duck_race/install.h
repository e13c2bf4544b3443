#pragma once

namespace boltara {

struct Showcase;

namespace DuckRace {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace DuckRace
}  // namespace boltara
