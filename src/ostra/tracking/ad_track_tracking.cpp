/*
 * Listens to every ad unit through AdCallback and sends one flat record for each load, show, click
 * or failure. All handlers end in Track, which fills a record from whatever error and ad details
 * the event has; Parameters then strips the empty texts. Nothing is kept between events.
 */
#include "ostra/tracking/ad_track_tracking.h"

#include <stdexcept>

#include "engine/core/enum_name.h"
#include "ostra/service/ad_static.h"
#include "ostra/units/ad_callback.h"

namespace boltara::ostra {
namespace {

using Record = EventTracking_AdsTrack;
using Step = Record::ACTION_NAME;

// The order of format, error and ad matches the arguments of the display-failed callback, which is
// bound directly to this function. Changing it breaks that binding.
void Track(Step step, EAdFormat format, const ErrorInfo& error, const AdInfo& ad) {
  Record record;
  record.action_name = step;
  record.ad_format = AdTrackConverter::ToAdFormat(format);
  record.ad_source = ad.NetworkName;
  record.ad_unit_name = ad.AdUnitIdentifier;
  record.placement = AdStatic::GetAdsPosition();
  record.mediation_error_info = error.Message;
  record.network_error_info = error.MediatedNetworkErrorMessage;
  record.Track();
}

// Adapts callbacks that bring no error: the empty ErrorInfo leaves both error texts out of the
// event.
auto Success(Step step) {
  return [step](EAdFormat format, const AdInfo& ad) { Track(step, format, {}, ad); };
}

}  // namespace

std::vector<AnalyticsParameter> Record::Parameters() const {
  std::vector<AnalyticsParameter> parameters{{"action_name", EnumName(action_name)},
                                             {"ad_format", EnumName(ad_format)},
                                             {"ad_source", ad_source},
                                             {"ad_unit_name", ad_unit_name},
                                             {"placement", placement},
                                             {"mediation_error_info", mediation_error_info},
                                             {"network_error_info", network_error_info}};
  std::erase_if(parameters, [](const AnalyticsParameter& parameter) {
    // Relies on each value above being a string. A number added to the list would make std::get
    // throw std::bad_variant_access.
    return std::get<std::string>(parameter.value).empty();
  });
  return parameters;
}

Record::AD_FORMAT AdTrackConverter::ToAdFormat(EAdFormat format) {
  switch (format) {
    case EAdFormat::Interstitial:
      return Record::AD_FORMAT::inter;
    case EAdFormat::RewardedVideo:
      return Record::AD_FORMAT::reward_ads;
    case EAdFormat::Banner:
      return Record::AD_FORMAT::banner;
    case EAdFormat::AppOpen:
      return Record::AD_FORMAT::open_ads;
    default:
      // Fails loudly instead of sending a wrong format, so a new EAdFormat member needs its own
      // case before its events reach Track.
      throw std::out_of_range("No advertisement has the format " + EnumName(format));
  }
}

AdTrackTracking::AdTrackTracking() {
  const std::string any = AdCallback::ANY_ID;
  AdCallback::RegisterOnAdLoadedEvent(any, *this, Success(Step::load));
  AdCallback::RegisterOnAdDisplayedEvent(any, *this, Success(Step::show));
  AdCallback::RegisterOnAdClickedEvent(any, *this, Success(Step::click));
  // A failed load brings no AdInfo, so its record names neither the network nor the unit.
  AdCallback::RegisterOnAdLoadFailedEvent(any, *this, [](EAdFormat format, const ErrorInfo& error) {
    Track(Step::load_fail, format, error, {});
  });
  AdCallback::RegisterOnAdDisplayFailedEvent(any, *this, std::bind_front(&Track, Step::show_fail));
}

}  // namespace boltara::ostra
