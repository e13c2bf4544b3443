/*
 * Puts two categories, lives and weekly quests, into one container. A button takes no argument, so
 * amounts and the quest type are first entered into members, and the buttons read those members
 * when pressed. The closures capture this, so the container has to outlive its entries.
 */
#include "devtools/console/containers/cheat_live_quest.h"

#include "contracts/lives.h"

namespace boltara {
namespace {

constexpr const char* kLives = "Live System";
constexpr const char* kQuests = "Weekly Quest";
// The two rows are sort priorities: the quest's type, amount and button share 0, and the points'
// amount and button share 1.
constexpr int kQuestRow = 0;
constexpr int kPointRow = 1;

}  // namespace

CheatLiveQuest::CheatLiveQuest() {
  OptionList lives(kLives);
  // AddLife and AddInfinityLife share one amount: after 5 is typed into CheatAmount, either button
  // passes 5. Until something is typed, both pass 0.
  lives.ReadOnly("IsEnable", [] { return ILiveService::Service().IsEnable() ? "true" : "false"; })
      .Button("ForceEnable", [] { ILiveService::Service().ForceEnable(); })
      .Integer(
          "CheatAmount", [this] { return _cheatAmount; },
          [this](int amount) { SetField(_cheatAmount, amount, "CheatAmount"); })
      .Button("RefillLive", [] { ILiveService::Service().RefillLive(); })
      .Button("AddLife", [this] { ILiveService::Service().IncreaseLive(_cheatAmount); })
      .Button("AddInfinityLife",
              [this] { ILivePersistentData::Service().IncreaseInfinityLive(_cheatAmount); });
  OptionList quests(kQuests);
  quests
      .Enumeration<EWeeklyQuestQuestType>(
          "QuestType", [this] { return _questType; },
          [this](EWeeklyQuestQuestType type) { SetField(_questType, type, "QuestType"); },
          kQuestRow)
      .Integer(
          "AddQuestAmount", [this] { return _addQuestAmount; },
          [this](int amount) { SetField(_addQuestAmount, amount, "AddQuestAmount"); }, kQuestRow)
      .Button(
          "AddQuest",
          [this] { IWeeklyQuestService::Service().AddQuestProgress(_questType, _addQuestAmount); },
          kQuestRow)
      .Integer(
          "AddPointAmount", [this] { return _addPointAmount; },
          [this](int amount) { SetField(_addPointAmount, amount, "AddPointAmount"); }, kPointRow)
      .Button(
          "AddPoint", [this] { IWeeklyQuestService::Service().AddPointAmount(_addPointAmount); },
          kPointRow);
  // An OptionList stamps a single category on its entries, so each category needs its own list.
  // They are joined here for one SetEntries call, lives first.
  std::vector<OptionEntry> entries = lives.Take();
  for (OptionEntry& entry : quests.Take()) entries.push_back(std::move(entry));
  SetEntries(std::move(entries));
}

}  // namespace boltara
