#pragma once

#include "devtools/level_walk.h"

namespace boltara {

// Runs the ghost check on each level of its range.
class AutoCheckLevel final : public LevelWalk {
 public:
  static constexpr const char* kScene = "AutoCheckLevel";

  // Read when the walk starts, and kept for the rest of the run.
  static LevelRange& Range();

  void StartCheckLevel() { Run(Walk(Range())); }
  Task<bool> LoadLevel(LevelConfig config) override;

 protected:
  void OnStart() override { Run(Begin()); }
  void LogStart(int number, const std::string& id) const override;
  void LogCannotLoad(int number, const std::string& id) const override;

 private:
  Task<> Begin();
};

}  // namespace boltara
