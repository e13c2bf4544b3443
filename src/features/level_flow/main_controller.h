#pragma once

#include "contracts/scene_flow.h"
#include "engine/scene/component.h"

namespace boltara {

// Decides where the game goes after boot, and makes every switch between the content scenes. A
// switch runs to its end whatever becomes of its caller, unless a later one takes its place.
class MainController final : public Component, public IMainController {
 public:
  EGameState CurrentGameState() const override { return _currentGameState; }
  bool InGameScene() const override { return _currentGameState == EGameState::Game; }
  std::string GetCurrentLevelId() const override { return _currentLevelId; }

  Task<> Menu() override { return SwitchState(EGameState::Menu); }
  Task<> PlayNormalLevel() override;
  Task<> PlayLevel(int level) override;
  Task<> RetryLevel(std::string position) override;
  Task<> PlayDailyChallenge() override { return SwitchState(EGameState::DailyChallenge); }
  Task<> RetryLevelDailyChallenge(std::string position) override;

  // Leaves the scenes and the loading screen as they are.
  void CancelSwitch() { _switch.Cancel(); }

 protected:
  void OnStart() override;

 private:
  Task<> SwitchState(EGameState state);
  Task<> ChangeScene();
  void SetBanner();

  EGameState _currentGameState = EGameState::Menu;
  std::string _currentLevelId = "none";
  TaskHandle _switch;
};

}  // namespace boltara
