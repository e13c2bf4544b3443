#pragma once

#include <string>

#include "contracts/level_collection.h"
#include "framework/services/needs.h"

namespace boltara {

class Level;

// Level numbers, both included.
struct LevelRange {
  int LevelFrom = 1;
  int LevelTo = 10;
};

// Takes a range of levels through the real board, each in a fresh "Game" scene. Verdicts go to the
// log, and a level that fails does not end the walk.
class LevelWalk : public Component, public Needs<ILevelCollection> {
 public:
  void Init(ILevelCollection& levelCollection) override { _levelCollection = levelCollection; }

  // Builds one level, and logs and returns its verdict.
  virtual Task<bool> LoadLevel(LevelConfig config) = 0;

  // A "Game" scene without a level, in place of any that is loaded.
  static Task<> LoadSceneGame();
  static Task<> TryUnloadSceneGame();

 protected:
  Task<> Walk(LevelRange range);
  Task<Ref<Level>> BuildLevel(LevelConfig config);

  virtual void LogStart(int number, const std::string& id) const = 0;
  virtual void LogCannotLoad(int number, const std::string& id) const = 0;

 private:
  Task<> Visit(int number);
  static Task<Ref<Level>> Started(Ref<Level> level);

  Ref<ILevelCollection> _levelCollection;
};

}  // namespace boltara
