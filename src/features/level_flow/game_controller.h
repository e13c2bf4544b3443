#pragma once

#include <optional>

#include "contracts/game_controller.h"
#include "features/level_flow/out_of_hole_checker.h"
#include "features/level_flow/revive_manager.h"
#include "framework/services/needs.h"

namespace boltara {

class BackgroundMusic;
class IPageInGame;
class Page;

// Runs one attempt at a level, from its loading to its win or loss. End is final: whichever of the
// two comes first holds.
class GameController final : public Component,
                             public IGameController,
                             public IWarningQuit,
                             public Needs<IPageInGame> {
 public:
  void Init(IPageInGame& pageInGame) override;

  GameState State() const override { return _state; }
  void SetState(GameState state) override { _state = state; }
  bool IsFirstMove() const override { return _isFirstMove; }
  bool CanWarningQuit() const override { return true; }

  void Win() override;
  // Ends the level with the lose popup.
  void Die() override;
  // Records the loss and leaves the state alone; the level can no longer be won or revived.
  void Lose() override;

  Ref<BackgroundMusic> bgm;
  Ref<Page> pageHardLevel;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Task<> LoadLevel();
  Task<> StartGame();
  Task<> HideUI();

  Task<> OfferRevive();
  Task<> OnAcceptRevive(EReviveType reviveType);

  bool IsOver() const { return _state == GameState::End || _isLost; }
  // False when the level was over already.
  bool End();
  Task<> OnClearObstacle();
  Task<> Celebrate();
  void EndGame();
  Task<> ShowDefeat();

  GameState _state = GameState::Prepare;
  bool _isFirstMove = false;
  bool _isLost = false;
  Ref<Level> _level;
  Ref<IPageInGame> _pageInGame;
  std::optional<OutOfHoleChecker> _outOfHoleChecker;
  Action _onWin;
};

}  // namespace boltara
