/*
 * Plays a store's review prompt in two steps, a ticket and then a launch, both steered by the
 * service settings.
 */
#include "platform/local/local_in_app_review.h"

#include "engine/task/wait.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/local/local_answer.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {

namespace {

constexpr const char* kService = "review";

}  // namespace

Task<std::optional<ReviewTicket>> LocalInAppReview::RequestReviewFlow() {
  const bool isGranted = co_await LocalAnswer(kService);
  // The network is looked at after the wait, so losing it meanwhile also costs the ticket.
  if (!isGranted || !Platform::Get().device->IsNetworkReachable()) co_return std::nullopt;
  co_return ReviewTicket{};
}

Task<bool> LocalInAppReview::LaunchReviewFlow(ReviewTicket) {
  co_await NextFrame();
  // A launch that is turned off leaves no journal entry.
  if (!Platform::Settings()[kService]["launches"].Or(true)) co_return false;
  Platform::Get().journal->Record("store", "review");
  co_return true;
}

}  // namespace boltara
