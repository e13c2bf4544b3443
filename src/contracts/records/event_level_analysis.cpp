/*
 * Builds one record per moment of a level's play. Make fills the action type, the name and the
 * level as text, then each factory other than the start one adds the single field that its moment
 * needs. Duration and the other measurements are left to the caller's setters.
 */
#include "contracts/records/event_level_analysis.h"

namespace boltara {
namespace {

using Record = Event_LEVEL_ANALYSIS;

Record Make(const char* type, const char* name, int level) {
  return {.action_type = type, .action_name = name, .level = std::to_string(level)};
}

}  // namespace

Record Record::CreateStartEvent(int level) { return Make("start", "start", level); }

Record Record::CreateUseBoosterEvent(int level, std::string boosterName) {
  Record record = Make("action", "in_game_used_booster", level);
  // Set returns a reference to the local, which the by-value return type copies before the local
  // is gone.
  return record.Set(record.booster_name, std::move(boosterName));
}

Record Record::CreateViewAdsEvent(int level, std::string placement) {
  Record record = Make("action", "ingame_ad_reward", level);
  return record.Set(record.placement, std::move(placement));
}

Record Record::CreateNewBoxEvent(int level, int difficultPoint) {
  Record record = Make("action", "breakpoint", level);
  return record.Set(record.difficulty_point_type, std::to_string(difficultPoint));
}

Record Record::CreateWinEvent(int level) {
  Record record = Make("end", "end", level);
  return record.Set(record.result, "win");
}

Record Record::CreateLoseEvent(int level) {
  Record record = Make("end", "end", level);
  return record.Set(record.result, "lose");
}

}  // namespace boltara
