#pragma once

#include <string>
#include <vector>

#include "devtools/level_walk.h"
#include "engine/scene/component.h"

namespace boltara {

// Starts the level tools in the running game, whatever that is doing.
class ToolScenes final : public TaskOwner {
 public:
  // The range of the tool scene of that name. Throws for any other name.
  static LevelRange& RangeOf(const std::string& name);

  // Loads a tool scene, in place of one that is running.
  void Open(const std::string& name);
  // For a tool's routine that goes on once its scene has gone, as the batch of pictures does. It
  // ends when a tool is opened in its place.
  void RunTool(TaskBase task);
  // The same, for a scene that plays one level: this one.
  void OpenOnLevel(const std::string& name, int level);

  // Stops the ordinary flow from loading anything more, and clears its level and its popups away.
  // Before the boot is through, it waits for the services.
  static Task<> TakeOver();

 private:
  Task<> Load(std::string name);

  TaskHandle _opening;
  TaskHandle _tool;
};

// In a scene in which a designer plays a level: once the ordinary game goes on, to the home screen,
// the daily level or a level of its own, the scene unloads with those beside it, and the game's
// services serve again before its next screen is built.
class GivesWayToTheGame final : public Component {
 public:
  explicit GivesWayToTheGame(std::vector<std::string> scenes) : _scenes(std::move(scenes)) {}

  // Once a designer's level has begun: the player is on the way home, or on to a level of the
  // game.
  static bool TheGameWentOn();

 protected:
  void OnUpdate() override;

 private:
  std::vector<std::string> _scenes;
  // The tool leaves the home screen itself as it starts.
  bool _homeLeft = false;
  bool _leaving = false;
};

}  // namespace boltara
