#pragma once

#include "contracts/game_state.h"
#include "framework/services/services.h"

namespace boltara {

// Runs the level that is loaded.
class IGameController : public IService<IGameController> {
 public:
  virtual GameState State() const = 0;
  virtual void SetState(GameState state) = 0;
  virtual bool IsFirstMove() const = 0;
  virtual void Win() = 0;
  virtual void Die() = 0;
  virtual void Lose() = 0;
};

// False outside a level.
inline bool HasLevelEnded() {
  const IGameController* game = IGameController::TryGet();
  return game && game->State() == GameState::End;
}

// What the player has done in this level, for analytics.
class IGameStatRecorder {
 public:
  virtual ~IGameStatRecorder() = default;

  // In seconds of game time.
  virtual float StartTime() const = 0;
  // Whole seconds since then; halves go to the even second.
  virtual int GameTime() const;
  virtual int TotalBoosterUse() const = 0;
  virtual int TotalDrillUse() const = 0;
  virtual int TotalMagnetUse() const = 0;
  virtual int TotalBroomUse() const = 0;
  virtual int TotalHammerUse() const = 0;
  virtual int TotalAddBoxUse() const = 0;
  virtual bool IsUseBooster() const = 0;
  virtual bool IsWatchAds() const = 0;
  virtual void StartTrack() = 0;
};

class IWarningQuit {
 public:
  virtual ~IWarningQuit() = default;

  virtual bool CanWarningQuit() const = 0;
};

}  // namespace boltara
