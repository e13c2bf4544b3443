#pragma once

namespace boltara {

struct Showcase;

namespace WinStreak {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace WinStreak
}  // namespace boltara
