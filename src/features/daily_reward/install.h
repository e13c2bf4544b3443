#pragma once

namespace boltara {

struct Showcase;

namespace DailyReward {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace DailyReward
}  // namespace boltara
