#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/level_collection.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "playtest/sideways_player.h"
#include "playtest/test_player.h"

namespace boltara {

struct LevelFile;

// A new player's whole game, with nothing saved and no window, in which a tool has taken over. It
// is good for one trial, and there can be one at a time.
class Session : public Object {
 public:
  Session(const std::string& assets, std::uint64_t seed);

  bool RunSolvabilityCheck(const LevelConfig& level);
  bool RunAutoTest(const LevelConfig& level);
  // The number matters: the dynamic difficulty goes by it.
  GameResult PlayHonestly(const LevelFile& level, int number);
  // With sideways turns alone, as the first level teaches.
  SidewaysResult PlaySideways(const LevelFile& level, int number);

  // The error lines logged so far.
  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  template <class Walk>
  bool RunTool(const LevelConfig& level);
  // Steps until the task is over. Its error is thrown.
  template <class T>
  T Finish(Task<T> task, double secondsPerFrame);

  std::vector<std::string> _errors;
  VirtualClock _clock;
  Engine _engine;
};

}  // namespace boltara
