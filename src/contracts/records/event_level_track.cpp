/*
 * Builds the records of a level from its start to a win, loss or surrender, with revives and
 * boosters between. Each goes through Make for the type, name and level.
 */
#include "contracts/records/event_level_track.h"

namespace boltara {
namespace {

using Record = Event_LEVEL_TRACK;
using Type = Record::ACTION_TYPE;
using Name = Record::ACTION_NAME;

Record Make(Type type, Name name, int level) {
  // SetLevel returns a reference to the temporary, and the record is copied out before that
  // temporary ends.
  return Record{.action_type = type, .action_name = name}.SetLevel(level);
}

}  // namespace

Record Record::CreateStartEvent(int level) { return Make(Type::_start, Name::_start, level); }

Record Record::CreateWinEvent(int level) {
  return Make(Type::_end, Name::_end, level).SetResult(true);
}

Record Record::CreateLoseEvent(int level, std::string loseReason) {
  return Make(Type::_action, Name::_end, level)
      .SetResult(false)
      .SetLoseReason(std::move(loseReason));
}

Record Record::CreateSurrenderEvent(int level, std::string surrenderReason) {
  // A surrender is a loss too, and its reason shares lose_reason.
  return Make(Type::_end, Name::_surrender, level)
      .SetResult(false)
      .SetLoseReason(std::move(surrenderReason));
}

Record Record::CreateReviveEvent(int level) { return Make(Type::_action, Name::_revive, level); }

Record Record::CreateUseBoosterEvent(int level, std::string boosterType) {
  Record record = Make(Type::_action, Name::_helper, level);
  record.helper_name = std::move(boosterType);
  return record;
}

}  // namespace boltara
