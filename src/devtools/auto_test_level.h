#pragma once

#include "devtools/level_walk.h"

namespace boltara {

// Lets auto play finish each level of its range, with as many boxes and sweeps as it takes.
class AutoTestLevel final : public LevelWalk {
 public:
  static constexpr const char* kScene = "AutoTestLevel";

  // Read when the walk starts, and kept for the rest of the run.
  static LevelRange& Range();

  void StartTestLevel() { Run(Walk(Range())); }
  Task<bool> LoadLevel(LevelConfig config) override;

 protected:
  void OnStart() override { StartTestLevel(); }
  void LogStart(int number, const std::string& id) const override;
  void LogCannotLoad(int number, const std::string& id) const override;

 private:
  Task<bool> PlayToTheEnd();
  void MakeRoom();
};

}  // namespace boltara
