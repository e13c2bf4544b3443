/*
 * Builds a week's quests from the fixed list plus one booster quest, if there are any.
 */
#include "features/weekly_quest/weekly_quest_config.h"

namespace boltara::WeeklyQuest {

std::vector<WeeklyQuest_QuestConfig> WeeklyQuestConfig::GetQuestList(int weekIndex) const {
  std::vector<WeeklyQuest_QuestConfig> quests = questList;
  if (!useBoosterQuestList.empty()) {
    const int count = static_cast<int>(useBoosterQuestList.size());
    // Wraps negative weeks too: with three boosters, week 4 takes index 1 and week -1 takes 2.
    quests.push_back(useBoosterQuestList[((weekIndex % count) + count) % count]);
  }
  return quests;
}

}  // namespace boltara::WeeklyQuest
