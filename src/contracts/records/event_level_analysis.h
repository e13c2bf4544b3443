/*
 * Describes a level's play for analysis, with text in every field except the event name. A static
 * factory starts the record, the setters add measurements and return the same record for chaining,
 * and Track sends it. Nothing checks that a measurement suits the chosen action.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

struct Event_LEVEL_ANALYSIS : Event_Tracking_Base<Event_LEVEL_ANALYSIS> {
  enum class EVENT_NAME { level_analysis };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, level_analysis)

  using Self = Event_LEVEL_ANALYSIS;

  static Self CreateStartEvent(int level);
  static Self CreateUseBoosterEvent(int level, std::string boosterName);
  static Self CreateViewAdsEvent(int level, std::string placement);
  static Self CreateNewBoxEvent(int level, int difficultPoint);
  static Self CreateWinEvent(int level);
  static Self CreateLoseEvent(int level);

  // Drops the fraction, so 59.9 goes out as "59"; a value that is not finite becomes "0".
  Self& SetDuration(float seconds) { return Set(duration, WholeNumberText(seconds)); }
  // From 0 to 1; sent in percent.
  Self& SetProgression(float share) { return Set(progression, WholeNumberText(share * 100)); }
  Self& SetRequiredMoves(int count) { return Set(required_moves, std::to_string(count)); }
  Self& SetAvailableSlot(int count) { return Set(available_slot, std::to_string(count)); }

  EVENT_NAME eventName{};
  // What no factory or setter has filled stays nullopt, which differs from a stored "0".
  EventText action_type, action_name, level, booster_name, duration, progression, required_moves,
      available_slot, placement, difficulty_point_type, result;
};
BOOST_DESCRIBE_STRUCT(Event_LEVEL_ANALYSIS, (),
                      (eventName, action_type, action_name, level, booster_name, duration,
                       progression, required_moves, available_slot, placement,
                       difficulty_point_type, result))

}  // namespace boltara
