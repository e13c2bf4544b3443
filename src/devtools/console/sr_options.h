#pragma once

#include <functional>
#include <memory>

#include "devtools/console/base_cheat.h"

namespace boltara {

// The console's main category: coins, level, the SDK's debugger, the difficulty overlay, and a
// switch for each feature's own category.
class SROptions final : public BaseCheat {
 public:
  static constexpr const char* CategoryName = "_Main_";

  SROptions();

  // Null before the console's start.
  static SROptions* Current();

  // Shows the category of a fresh container, or hides the one that is shown.
  void ToggleOptionContainer(std::shared_ptr<BaseCheat>& current,
                             const std::function<std::shared_ptr<BaseCheat>()>& create);

 private:
  std::shared_ptr<BaseCheat> _ads, _adjust, _autoTest, _battlePass, _creative, _diversity,
      _firebase, _gameplay, _gameResources, _keyCollection, _salePack, _WinStreak, _DuckRace,
      _MagicCauldron, _DailyChallenge, _PinataParty, _liveQuest;
};

}  // namespace boltara
