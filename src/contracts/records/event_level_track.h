/*
 * Describes the course of a level as an action type and name plus optional details. The factories
 * fill what identifies the moment, and the caller chains setters for the rest before Track. Apart
 * from the event name, enum fields start at NONE and texts at nullopt, so an unfilled one can be
 * told from a filled one.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

struct Event_LEVEL_TRACK : Event_Tracking_Base<Event_LEVEL_TRACK> {
  enum class EVENT_NAME { level_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, level_track)
  enum class ACTION_TYPE { NONE, _start, _end, _action };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _start, _end, _action)
  enum class ACTION_NAME { NONE, _start, _end, _surrender, _revive, _helper };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _end, _surrender, _revive, _helper)
  enum class RESULT { NONE, _win, _lose };
  BOOST_DESCRIBE_NESTED_ENUM(RESULT, NONE, _win, _lose)
  enum class IS_USE_BOOSTER { NONE, _1, _0 };
  // _1 has value 1 and _0 has value 2 here, while IS_VIEW_ADS has them the other way round. Use
  // the enumerators, never a cast from bool or int.
  BOOST_DESCRIBE_NESTED_ENUM(IS_USE_BOOSTER, NONE, _1, _0)
  enum class IS_VIEW_ADS { NONE, _0, _1 };
  BOOST_DESCRIBE_NESTED_ENUM(IS_VIEW_ADS, NONE, _0, _1)

  using Self = Event_LEVEL_TRACK;

  static Self CreateStartEvent(int level);
  static Self CreateWinEvent(int level);
  static Self CreateLoseEvent(int level, std::string loseReason);
  static Self CreateSurrenderEvent(int level, std::string surrenderReason);
  static Self CreateReviveEvent(int level);
  static Self CreateUseBoosterEvent(int level, std::string boosterType);

  // Returns the record itself, so a chain begun on a temporary must be sent or copied within the
  // same expression.
  Self& SetResult(bool isWin) { return Set(result, isWin ? RESULT::_win : RESULT::_lose); }
  Self& SetLevel(int number) { return Set(level, std::to_string(number)); }
  Self& SetStep(int number) { return Set(step, std::to_string(number)); }
  Self& SetDuration(int seconds) { return Set(duration, std::to_string(seconds)); }
  Self& SetMode(std::string text) { return Set(mode, std::move(text)); }
  Self& SetLoseReason(std::string text) { return Set(lose_reason, std::move(text)); }
  Self& SetReviveReason(std::string text) { return Set(revive_reason, std::move(text)); }
  Self& SetReviveType(std::string text) { return Set(revive_type, std::move(text)); }
  // False stores _0, an explicit no, which is different from the NONE of a record where this was
  // never set.
  Self& SetIsUseBooster(bool used) {
    return Set(is_use_booster, used ? IS_USE_BOOSTER::_1 : IS_USE_BOOSTER::_0);
  }
  Self& SetIsViewAds(bool viewed) {
    return Set(is_view_ads, viewed ? IS_VIEW_ADS::_1 : IS_VIEW_ADS::_0);
  }
  Self& SetProgress(int percent) { return Set(progress, percent); }

  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  EventText level, helper_name, step, mode;
  RESULT result{};
  EventText duration, lose_reason;
  IS_USE_BOOSTER is_use_booster{};
  IS_VIEW_ADS is_view_ads{};
  EventText revive_reason, revive_type;
  // A plain number with no unset state: 0 is both the starting value and a real 0 percent.
  int progress = 0;
};
BOOST_DESCRIBE_STRUCT(Event_LEVEL_TRACK, (),
                      (eventName, action_type, action_name, level, helper_name, step, mode, result,
                       duration, lose_reason, is_use_booster, is_view_ads, revive_reason,
                       revive_type, progress))

}  // namespace boltara
