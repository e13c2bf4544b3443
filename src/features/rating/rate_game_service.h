/*
 * Joins the decision to ask with the conversation that follows. A caller tests CanShowRateGame,
 * then passes ShowRateGame the action to run when the popups are through.
 */
#pragma once

#include "contracts/level_data.h"
#include "contracts/rating.h"
#include "features/rating/app_rating.h"
#include "features/rating/rate_game_level.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

// Asks for stars. Five lead to the store, and end the asking for good; fewer to a comment.
class RateGameService final
    : public Component,
      public IRateGameService,
      public Needs<ILevelPersistentDataService, IRateGameLevelService, IPopupContainer> {
 public:
  // Has to run before CanShowRateGame or ShowRateGame, which use these pointers without a null
  // test.
  void Init(ILevelPersistentDataService& levels, IRateGameLevelService& rateGameLevels,
            IPopupContainer& popups) override;

  bool CanShowRateGame() const override;
  void ShowRateGame(Action onDone) override;

 protected:
  void OnCreate() override;

 private:
  void Rate(int stars);
  Action FinishAction();

  // Overrules the level list once true.
  PrefsBool _isRateGame{"rate_game_is_rated"};
  ILevelPersistentDataService* _levelService = nullptr;
  IRateGameLevelService* _rateGameLevelService = nullptr;
  Ref<IPopupContainer> _popupContainer;
  Ref<AppRating> _rating;
  // Held from ShowRateGame until the conversation ends.
  Action _onDone;
};

}  // namespace boltara
