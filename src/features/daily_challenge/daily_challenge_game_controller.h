#pragma once

#include <optional>

#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "contracts/boosters.h"
#include "contracts/daily_challenge.h"
#include "contracts/difficulty.h"
#include "contracts/game_controller.h"
#include "contracts/level_progress.h"
#include "features/level_flow/out_of_hole_checker.h"
#include "framework/services/needs.h"

namespace boltara {

class BackgroundMusic;
class IPageInGame;
class Page;

namespace DailyChallenge {

// Runs one attempt at the day's level in the daily scene. It takes no life, raises no level flow
// and leaves the saved level alone: a win records the day and pays the coins of a level, a loss
// offers a free retry. End is final.
class DailyChallengeGameController final
    : public Component,
      public IGameController,
      public IWarningQuit,
      public Needs<IBoxCreatorService, IGameCamera, IHolesTempService, IDailyChallengeLevelProvider,
                   IBoosterService, ILevelProgress, ILevelDifficultyHandle, IPageInGame> {
 public:
  void Init(IBoxCreatorService& boxes, IGameCamera& camera, IHolesTempService& holes,
            IDailyChallengeLevelProvider& levels, IBoosterService& boosters,
            ILevelProgress& progress, ILevelDifficultyHandle& difficulty,
            IPageInGame& pageInGame) override;

  GameState State() const override { return _state; }
  void SetState(GameState state) override { _state = state; }
  bool IsFirstMove() const override { return _isFirstMove; }
  bool CanWarningQuit() const override { return false; }

  void Win() override;
  // Ends the level with the daily lose popup.
  void Die() override;
  // A daily level records no loss.
  void Lose() override {}

  Ref<BackgroundMusic> bgm;
  Ref<Page> pageIntro;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Task<> LoadLevel();
  Task<Ref<Level>> LoadSomeLevel();
  Task<> StartGame();
  Task<> OfferRevive();
  Task<> OnAcceptRevive();
  Task<> ShowWin();

  IBoxCreatorService* _boxes = nullptr;
  IGameCamera* _camera = nullptr;
  IHolesTempService* _holes = nullptr;
  IDailyChallengeLevelProvider* _levels = nullptr;
  IBoosterService* _boosters = nullptr;
  ILevelProgress* _progress = nullptr;
  ILevelDifficultyHandle* _difficulty = nullptr;
  Ref<IPageInGame> _pageInGame;

  GameState _state = GameState::Prepare;
  bool _isFirstMove = false;
  Ref<Level> _level;
  std::optional<OutOfHoleChecker> _outOfHoleChecker;
};

}  // namespace DailyChallenge
}  // namespace boltara
