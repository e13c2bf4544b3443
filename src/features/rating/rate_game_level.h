#pragma once

#include <algorithm>

#include "framework/config/scriptable_values.h"

namespace boltara {

class IRateGameLevelService {
 public:
  virtual ~IRateGameLevelService() = default;
  virtual bool IsLevelRateGame(int level) const = 0;
};

// The levels after whose win the game asks for a rating.
class ScriptableRateGameLevel final : public ScriptableIntArray, public IRateGameLevelService {
 public:
  static constexpr const char* FILE_NAME = "scriptable_rate_game_level";

  bool IsLevelRateGame(int level) const override { return std::ranges::count(Value(), level) > 0; }
};

}  // namespace boltara
