#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/task/task.h"

namespace boltara {

class Level;
class Node;
struct LevelFile;

// Reads the level at an address and makes its object tree under the parent, a share of the work in
// each frame. InitLevel is left to the caller. A bad file throws an AssetError and leaves nothing.
Task<Ref<Level>> LoadLevelAsset(Ref<Node> parent, std::string address);

// The object tree of a level file, at once. Its bodies are the children of the obstacle container,
// in the file's order.
Level& InstantiateLevel(Node& parent, const LevelFile& file);

}  // namespace boltara
