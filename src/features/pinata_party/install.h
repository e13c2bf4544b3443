#pragma once

namespace boltara {

struct Showcase;

namespace PinataParty {

void Install();
void AddToShowcase(Showcase& showcase);

}  // namespace PinataParty
}  // namespace boltara
