#pragma once

namespace boltara {

struct Showcase;

namespace WeeklyQuest {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace WeeklyQuest
}  // namespace boltara
