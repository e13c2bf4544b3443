#pragma once

namespace boltara {

struct Showcase;

namespace BattlePass {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace BattlePass
}  // namespace boltara
