#pragma once

#include <string>

#include "contracts/game_state.h"
#include "engine/task/task.h"
#include "framework/services/services.h"

namespace boltara {

// Moves the game between the menu and its levels.
class IMainController : public IService<IMainController> {
 public:
  virtual EGameState CurrentGameState() const = 0;
  virtual Task<> RetryLevel(std::string position) = 0;
  virtual Task<> PlayNormalLevel() = 0;
  virtual Task<> PlayDailyChallenge() = 0;
  virtual Task<> Menu() = 0;
  virtual std::string GetCurrentLevelId() const = 0;
  virtual Task<> PlayLevel(int level) = 0;
  virtual bool InGameScene() const = 0;
  virtual Task<> RetryLevelDailyChallenge(std::string position) = 0;
};

class ILoadingService {
 public:
  virtual ~ILoadingService() = default;

  virtual Task<> ShowLoading() = 0;
  virtual Task<> HideLoading() = 0;
  virtual Task<> UnLoadSceneAsync(std::string sceneName) = 0;
  virtual Task<> LoadSceneAsync(std::string sceneName) = 0;
  virtual Task<> LoadSceneAddativeAsync(std::string sceneName) = 0;
  virtual bool CanHideLoading() const = 0;
  // For a scene that still has work to do once it is loaded, such as building its level: until it
  // lets go, the bar stops short of its end, so that a full bar means a scene that is ready. The
  // next ShowLoading lets go as well.
  virtual void HoldBar() = 0;
  virtual void ReleaseBar() = 0;
};

class IBackToMenuPermission {
 public:
  virtual ~IBackToMenuPermission() = default;

  virtual bool CanBackToMenu() const = 0;
};

class IPopupPause {
 public:
  virtual ~IPopupPause() = default;

  virtual void ShowPopup() = 0;
};

}  // namespace boltara
