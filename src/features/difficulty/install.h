#pragma once

namespace boltara {
class Node;
}

namespace boltara::Difficulty {

void Install();

// Gives a scene that is being built its ILevelDifficultyHandle and IDDAStat.
void BuildScene(Node& scene);

}  // namespace boltara::Difficulty
