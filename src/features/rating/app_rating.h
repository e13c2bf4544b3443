#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/in_app_review.h"

namespace boltara {

// Shows the store's review sheet or, failing that, the game's page in the store.
class AppRating final : public Component {
 public:
  void RateAndReview();

 protected:
  // The ticket is fetched ahead, so that the sheet comes at once.
  void OnStart() override { _request = Run(RequestTicket()); }

 private:
  Task<> RequestTicket();
  Task<> Launch();

  std::optional<ReviewTicket> _playReviewInfo;
  TaskHandle _request;
};

}  // namespace boltara
