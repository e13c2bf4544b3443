/*
 * Builds the records of a live event, from its impression through joining and rewards to its end.
 * Make fills the event's name and the action; the factories choose the pair of enumerators, add
 * what that moment needs and return the record unsent.
 */
#include "contracts/records/event_live_ops.h"

namespace boltara {
namespace {

using Record = Event_LIVE_OPS;
using Type = Record::ACTION_TYPE;
using Name = Record::ACTION_NAME;

// Left out, milestone is nullopt, while an empty string passed in counts as set. Name and Type are
// separate enum classes, so swapping them does not compile.
Record Make(std::string event, Name name, Type type, EventText milestone = {}) {
  return {.event_name = std::move(event),
          .action_name = name,
          .action_type = type,
          .milestone = std::move(milestone)};
}

}  // namespace

Record Record::CreateImpressionEvent(std::string name) {
  return Make(std::move(name), Name::_impression, Type::_start);
}

Record Record::CreateClaimRewardEvent(std::string name, std::string milestone) {
  return Make(std::move(name), Name::_claim_reward, Type::_action, std::move(milestone));
}

Record Record::CreateEligibleForRewardEvent(std::string name, std::string milestone) {
  return Make(std::move(name), Name::_qualified_claim, Type::_action, std::move(milestone));
}

Record Record::CreateEligibleJoinEvent(std::string name) {
  return Make(std::move(name), Name::_qualified_join, Type::_action);
}

Record Record::CreateEligibleForBonusBankEvent(std::string name, std::string milestone,
                                               std::string points) {
  // Goes out as the same _qualified_claim action; the points are what sets it apart.
  Record record = CreateEligibleForRewardEvent(std::move(name), std::move(milestone));
  return record.Set(record.event_points, std::move(points));
}

Record Record::CreateEventEndEvent(std::string name, int remains) {
  Record record = Make(std::move(name), Name::_event_end, Type::_end);
  return record.Set(record.remains, remains);
}

}  // namespace boltara
