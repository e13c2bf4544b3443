#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

// The dynamic difficulty fills it field by field.
struct Event_DDA_TRACK : Event_Tracking_Base<Event_DDA_TRACK> {
  enum class EVENT_NAME { dda_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, dda_track)
  enum class RESULT { NONE, _win, _lose };
  BOOST_DESCRIBE_NESTED_ENUM(RESULT, NONE, _win, _lose)

  EVENT_NAME eventName{};
  EventText point_lg, k_booster, k_time, k_session_time, k_win, k_win_streak, k_lose_streak,
      action_name, diff_point, level, level_start;
  RESULT result{};
  // The accent is part of the name under which the analysts know that parameter.
  EventText use_booster, use_reward, buy_íap, difficulty_point, progress;
};
BOOST_DESCRIBE_STRUCT(Event_DDA_TRACK, (),
                      (eventName, point_lg, k_booster, k_time, k_session_time, k_win, k_win_streak,
                       k_lose_streak, action_name, diff_point, level, level_start, result,
                       use_booster, use_reward, buy_íap, difficulty_point, progress))

}  // namespace boltara
