#pragma once

#include "engine/core/ref.h"
#include "engine/task/task.h"

namespace boltara {

class Level;
class Node;
class Page;

// The steps from an empty board to a level that is ready to be played.
namespace LevelOpening {

// The level that GlobalData names or, should that fail, one from the database. Empty when a good
// number of those have failed too.
Task<Ref<Level>> LoadLevelOrSubstitute(Ref<Node> parent);

// Builds the level, fills the box slots and hides what the intro will bring in.
Task<> Build(Ref<Level> level);
Task<> PlayFullIntro(Ref<Level> level);
Task<> PlayShortIntro();
Task<> ShowHardLevelBanner(Ref<Page> banner);

}  // namespace LevelOpening

}  // namespace boltara
