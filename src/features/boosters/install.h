#pragma once

namespace boltara {
class Node;
}

namespace boltara::Boosters {

void Install();

// Gives a scene that is being built its IBoosterService. The scene must also hold a board, and a
// page that fills kBoosterBarSlot.
void BuildScene(Node& scene);

}  // namespace boltara::Boosters
