#pragma once

#include <string>

#include "devtools/level_walk.h"

namespace boltara {

// Starts the level tools in the running game, whatever that is doing.
class ToolScenes final : public TaskOwner {
 public:
  // The range of the tool scene of that name. Throws for any other name.
  static LevelRange& RangeOf(const std::string& name);

  // Loads a tool scene, in place of one that is running.
  void Open(const std::string& name);

  // Stops the ordinary flow from loading anything more, and clears its level and its popups away.
  // Before the boot is through, it waits for the services.
  static Task<> TakeOver();

 private:
  Task<> Load(std::string name);

  TaskHandle _opening;
};

}  // namespace boltara
