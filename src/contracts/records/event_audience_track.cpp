/*
 * Builds the records for being given a parameter set or moved to another; both factories share
 * Make, differ only in the action text and leave sending to the caller.
 */
#include "contracts/records/event_audience_track.h"

#include "contracts/attribution.h"

namespace boltara {
namespace {

using Record = Event_AUDIENCE_TRACK;

Record Make(std::string audienceName, const char* action) {
  const IAdjustService* attribution = IAdjustService::TryGet();
  // Without an attribution service the campaign stays unset; the EventText wrapper gives nullopt a
  // type to convert to.
  return {.audience_name = std::move(audienceName),
          .campaign_name = attribution ? EventText(attribution->GetCampaignName()) : std::nullopt,
          .action_name = action};
}

}  // namespace

Record Record::CreateStartEvent(std::string audienceName) {
  return Make(std::move(audienceName), "start");
}

Record Record::CreateSwitchEvent(std::string audienceName) {
  return Make(std::move(audienceName), "switch");
}

}  // namespace boltara
