#pragma once

#include <optional>

#include "engine/task/task.h"

namespace boltara {

// Allows the review sheet to be shown once.
enum class ReviewTicket {};

// The store's own sheet for rating the game.
class IInAppReview {
 public:
  virtual ~IInAppReview() = default;
  // Nothing when the store refuses or cannot be reached.
  virtual Task<std::optional<ReviewTicket>> RequestReviewFlow() = 0;
  // False when the sheet could not be shown.
  virtual Task<bool> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

}  // namespace boltara
