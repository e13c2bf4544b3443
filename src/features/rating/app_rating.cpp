/*
 * Spends a review ticket on the store's sheet, fetching one first if none is at hand, and opens
 * the store page when either step yields nothing.
 */
#include "features/rating/app_rating.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace boltara {

void AppRating::RateAndReview() {
  Log::Info("RateAndReview");
  Run(Launch());
}

Task<> AppRating::RequestTicket() {
  _playReviewInfo = co_await Platform::Get().review->RequestReviewFlow();
}

Task<> AppRating::Launch() {
  if (!_playReviewInfo) {
    _request.Cancel();
    co_await RequestTicket();
  }
  // The exchange empties the member, so a ticket is used once and the next call requests another.
  if (const std::optional<ReviewTicket> ticket = std::exchange(_playReviewInfo, std::nullopt)) {
    if (co_await Platform::Get().review->LaunchReviewFlow(*ticket)) co_return;
  }
  Log::Info("LogRate:DirectlyOpen");
  OpenStorePage();
}

}  // namespace boltara
