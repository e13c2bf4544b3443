#pragma once

namespace boltara {

class Node;

// The scene in which a designer plays one level with everything to hand, and the scene of the
// difficulty overlay that it loads beside itself.
void BuildDevScene(Node& scene);
void BuildGameplayStat(Node& scene);

}  // namespace boltara
