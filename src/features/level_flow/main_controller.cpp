/*
 * Turns each request to play, retry or go to the menu into a change of content scene. The requests
 * meet in SwitchState, which stores the wanted state, drops the switch under way and runs
 * ChangeScene: loading screen, scene, then banner. A normal level passes through PlayLevel first,
 * which fills GlobalData before the scene that goes with it is loaded.
 */
#include "features/level_flow/main_controller.h"

#include "contracts/ads.h"
#include "contracts/ads_rules.h"
#include "contracts/game_events.h"
#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "contracts/monetisation.h"
#include "contracts/scene_names.h"
#include "features/level_flow/win_coins.h"

namespace boltara {

void MainController::OnStart() {
  WinCoins::Service().PayWhatWasLeft();
  // A tool was started during the boot.
  if (GlobalData::PlayType() == EPlayType::Test) return;
  const ILiveService& lives = ILiveService::Service();
  // Lives hold the player back only while the live service is enabled. With none left the game
  // starts in the menu, even where going back to it is not permitted yet.
  const bool isOutOfLives = lives.IsEnable() && !lives.IsEnoughLive();
  const bool startsAtHome = Services::Get<IBackToMenuPermission>().CanBackToMenu() || isOutOfLives;
  Run(startsAtHome ? Menu() : PlayNormalLevel());
}

Task<> MainController::PlayNormalLevel() {
  return PlayLevel(ILevelPersistentDataService::Service().GetCurrentLevel());
}

Task<> MainController::PlayLevel(int level) {
  const LevelConfig config = ILevelCollection::Service().GetLevel(level);
  _currentLevelId = config.GetId();
  GlobalData::SetPlayingLevel(level);
  GlobalData::SetLevelAssetReference(config.levelTemplate);
  GlobalData::SetPlayType(EPlayType::Normal);
  GlobalData::SetIsHardLevel(config.isHard);
  EventBus<LevelPrepareEvent>::Raise({level, config.isHard});
  return SwitchState(EGameState::Game);
}

Task<> MainController::RetryLevel(std::string position) {
  IShowInterstitialOnRetry::Service().CheckShow(position);
  return PlayNormalLevel();
}

Task<> MainController::RetryLevelDailyChallenge(std::string position) {
  IShowInterstitialOnRetry::Service().CheckShow(position);
  return PlayDailyChallenge();
}

Task<> MainController::SwitchState(EGameState state) {
  _currentGameState = state;
  // Two switches side by side would each load a scene.
  _switch.Cancel();
  // The change runs as a task of this component and the caller merely waits for it, so a caller
  // that goes away with its scene does not stop the switch halfway.
  _switch = Run(ChangeScene());
  co_await _switch;
}

Task<> MainController::ChangeScene() {
  ILoadingService& loading = Services::Get<ILoadingService>();
  co_await loading.ShowLoading();
  // The state's number is the index into kContentScenes, so the enum and that array must keep the
  // same order.
  co_await loading.LoadSceneAsync(kContentScenes[std::to_underlying(_currentGameState)]);
  SetBanner();
}

void MainController::SetBanner() {
  // The daily scene leaves the banner as it was.
  if (_currentGameState == EGameState::DailyChallenge) return;
  if (InGameScene() || Services::Get<IBannerMenuShowPermission>().CanShow()) {
    IAdsService::Service().CheckShowBanner();
  } else {
    IAdsService::Service().HideBanner();
  }
}

}  // namespace boltara
