/*
 * Builds the "ad_track" records and ties them to the open opportunity of their format.
 * StartOpportunity puts an entry in a global map, and TrackInOpportunity looks it up to stamp its
 * id on a record or to drop the record. The end of a show and a click go straight to Track, so
 * they carry no opportunity id and are sent even when none is open.
 */
#include "ostra/tracking/ad_track.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/rng.h"
#include "ostra/service/ad_static.h"
#include "ostra/tracking/tracking_script_ad_track.h"

namespace boltara::ostra {
namespace {

using Record = TrackingScript_AdTrack;
using Step = Record::ACTION_NAME;

enum class EOptStatus { Loading, LoadSuccess };

struct OptData {
  std::string ID;
  EOptStatus Status = EOptStatus::Loading;
};

struct Opportunities {
  std::map<EAdFormat, OptData> OptMap;
  Rng rng = NewRng();
};

// Uses contains first because operator[] alone would create an entry, and so open an opportunity
// by merely asking.
OptData* OpenOpportunity(EAdFormat format) {
  auto& open = Global<Opportunities>().OptMap;
  return open.contains(format) ? &open[format] : nullptr;
}

// Fills the pattern of a random version 4 UUID: the 4 is fixed, and y becomes 8, 9, a or b as the
// variant requires. The upper bound of Range has to be exclusive, since index 16 would pick the
// string's terminating null.
std::string NewUuid(Rng& rng) {
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[rng.Range(0, 16)];
    if (digit == 'y') digit = "89ab"[rng.Range(0, 4)];
  }
  return id;
}

Record WithAdInfo(Step step, EAdFormat format, const AdInfo* adInfo) {
  Record record(step, format);
  record.placement = AdStatic::GetAdsPosition();
  // Without an AdInfo the unit and network stay empty, and the event leaves them out.
  if (adInfo) {
    record.ad_unit_id = adInfo->AdUnitIdentifier;
    record.ad_network = adInfo->NetworkName;
  }
  return record;
}

void TrackInOpportunity(Record record) {
  const OptData* opportunity = OpenOpportunity(record.ad_format);
  if (!opportunity) return;
  record.opportunity_id = opportunity->ID;
  record.Track();
}

}  // namespace

void AdTrack::StartOpportunity(EAdFormat format) {
  auto& opportunities = Global<Opportunities>();
  // Replaces any opportunity still open and sets the status back to Loading, so a success can be
  // sent again. It must precede the tracking below, which reads the new id from the map.
  opportunities.OptMap[format] = {NewUuid(opportunities.rng)};
  TrackInOpportunity({Step::opportunity, format});
}

void AdTrack::OpportunitySuccess(EAdFormat format) {
  OptData* opportunity = OpenOpportunity(format);
  if (!opportunity || opportunity->Status == EOptStatus::LoadSuccess) return;
  opportunity->Status = EOptStatus::LoadSuccess;
  TrackInOpportunity({Step::sdk_success, format});
}

void AdTrack::TrackAdShowFailNotReadyEvent(const std::string& position, EAdFormat format) {
  Record record(Step::show_fail, format);
  record.placement = position;
  record.network_error_info = record.mediation_error_info = "not_ready";
  TrackInOpportunity(record);
}

void AdTrackMax::TrackAdLoadSuccessEvent(EAdFormat format, const AdInfo& adInfo) {
  TrackInOpportunity(WithAdInfo(Step::load_success, format, &adInfo));
}

void AdTrackMax::TrackShowSuccessEvent(EAdFormat format, const AdInfo* adInfo) {
  TrackInOpportunity(WithAdInfo(Step::show_success, format, adInfo));
}

void AdTrackMax::TrackAdShowFailEvent(EAdFormat format, const ErrorInfo& error) {
  Record record(Step::show_fail, format);
  record.network_error_info = error.Message;
  record.mediation_error_info = error.MediatedNetworkErrorMessage;
  TrackInOpportunity(record);
}

void AdTrackMax::TrackAdShowEndEvent(EAdFormat format, const AdInfo& adInfo) {
  WithAdInfo(Step::show_end, format, &adInfo).Track();
}

void AdTrackMax::TrackAdClickEvent(EAdFormat format, const AdInfo& adInfo) {
  WithAdInfo(Step::click, format, &adInfo).Track();
}

}  // namespace boltara::ostra
