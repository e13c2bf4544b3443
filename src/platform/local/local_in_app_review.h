#pragma once

#include "platform/in_app_review.h"

namespace boltara {

// Gives tickets as the "answer" of the "review" settings says, while the network is reachable, and
// journals a launch unless "launches" is false.
class LocalInAppReview final : public IInAppReview {
 public:
  Task<std::optional<ReviewTicket>> RequestReviewFlow() override;
  Task<bool> LaunchReviewFlow(ReviewTicket ticket) override;
};

}  // namespace boltara
