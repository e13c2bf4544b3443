#pragma once

#include "contracts/weekly_quest.h"
#include "devtools/console/base_cheat.h"

namespace boltara {

// "Live System" and "Weekly Quest": lives, unlimited lives, and progress on the weekly board.
class CheatLiveQuest final : public BaseCheat {
 public:
  CheatLiveQuest();

 private:
  int _cheatAmount = 0;
  EWeeklyQuestQuestType _questType = EWeeklyQuestQuestType::Online60Minutes;
  int _addQuestAmount = 0;
  int _addPointAmount = 0;
};

}  // namespace boltara
