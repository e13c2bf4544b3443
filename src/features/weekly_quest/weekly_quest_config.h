/*
 * Holds the quest and chest settings and offers them through an interface, with the quest list
 * made anew for each week asked.
 */
#pragma once

#include <vector>

#include "contracts/weekly_quest.h"
#include "framework/config/game_config.h"

namespace boltara::WeeklyQuest {

class IWeeklyQuestConfig {
 public:
  virtual ~IWeeklyQuestConfig() = default;
  virtual const std::vector<WeeklyQuest_ChestConfig>& ChestList() const = 0;
  // Every week's quests, then the booster quest whose turn it is.
  virtual std::vector<WeeklyQuest_QuestConfig> GetQuestList(int weekIndex) const = 0;
};

struct WeeklyQuestConfig final : GameConfig, IWeeklyQuestConfig {
  static constexpr const char* CONFIG_NAME = "WeeklyQuestConfig";

  // Refers to the config's own list, so it must not outlive the config.
  const std::vector<WeeklyQuest_ChestConfig>& ChestList() const override { return chestList; }
  std::vector<WeeklyQuest_QuestConfig> GetQuestList(int weekIndex) const override;

  std::vector<WeeklyQuest_QuestConfig> questList, useBoosterQuestList;
  std::vector<WeeklyQuest_ChestConfig> chestList;
};
// Lists the fields for Boost.Describe; code that walks the described members sees only those named
// here.
BOOST_DESCRIBE_STRUCT(WeeklyQuestConfig, (), (questList, useBoosterQuestList, chestList))

}  // namespace boltara::WeeklyQuest
