/*
 * Leads the player through the rating popups and makes sure the caller's action follows.
 * ShowRateGame stores the action, each popup gets callbacks that either open the next step or
 * finish, and the finishing ones all go through the same _onDone.
 */
#include "features/rating/rate_game_service.h"

#include "engine/core/callback.h"
#include "features/rating/ui/rate_popups.h"

namespace boltara {

void RateGameService::Init(ILevelPersistentDataService& levels,
                           IRateGameLevelService& rateGameLevels, IPopupContainer& popups) {
  _levelService = &levels;
  _rateGameLevelService = &rateGameLevels;
  _popupContainer = popups;
}

void RateGameService::OnCreate() { _rating = GetNode().Add<AppRating>(); }

bool RateGameService::CanShowRateGame() const {
  return !_isRateGame.Value() &&
         _rateGameLevelService->IsLevelRateGame(_levelService->GetCurrentLevel());
}

void RateGameService::ShowRateGame(Action onDone) {
  _onDone = std::move(onDone);
  Run(_popupContainer->Push<PopupRateStep1>(
      {.onRate = WhileAlive(*this, [this](int stars) { Rate(stars); }),
       .onClose = FinishAction()}));
}

void RateGameService::Rate(int stars) {
  if (stars == StarRateItem::kMostStars) {
    // Set before the store is approached, so the asking ends even if no review is written.
    _isRateGame.SetValue(true);
    _rating->RateAndReview();
    // RateAndReview only starts a task; the caller goes on without waiting for it.
    return CallOnce(_onDone);
  }
  const auto thank = [this] { Run(_popupContainer->Push<PopupRateStep3>(FinishAction())); };
  Run(_popupContainer->Push<PopupRateStep2>(
      {.starCount = stars, .onSubmit = WhileAlive(*this, thank), .onClose = FinishAction()}));
}

Action RateGameService::FinishAction() {
  return WhileAlive(*this, [this] { CallOnce(_onDone); });
}

}  // namespace boltara
