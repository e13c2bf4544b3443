#pragma once

namespace boltara {

struct Showcase;

namespace DailyChallenge {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace DailyChallenge
}  // namespace boltara
