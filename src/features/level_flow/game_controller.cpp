/*
 * Drives one attempt at a level as a chain of coroutines: load, intro, play, then celebration or
 * defeat. OnUpdate acts only in the Playing state, where it looks for a full board and for
 * completed progress. A full board leads to a revive offer, which returns to Playing or ends in
 * Die. Win and Die both pass through End, which lets one of them through, and code that resumes
 * after a wait has to check the state again.
 */
#include "features/level_flow/game_controller.h"

#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/level/level.h"
#include "board/tutorial/tutorial_controller.h"
#include "contracts/audio.h"
#include "contracts/booster_unlocker.h"
#include "contracts/boosters.h"
#include "contracts/global_data.h"
#include "contracts/level_data.h"
#include "contracts/level_progress.h"
#include "contracts/lose_flow.h"
#include "contracts/rating.h"
#include "contracts/scene_flow.h"
#include "engine/audio/background_music.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "features/level_flow/level_opening.h"
#include "features/level_flow/level_records.h"
#include "features/level_flow/ui/page_in_game.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "features/level_flow/ui/popup_win.h"
#include "features/level_flow/win_coins.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_values.h"
#include "framework/events/event_bus.h"
#include "ui/app.h"

namespace boltara {

namespace {

constexpr int kFramesBetweenChecks = 10;
constexpr double kSecondsBeforeOffer = 0.2;
constexpr double kSecondsBeforeCelebration = 0.5;
constexpr double kSecondsFromClearToWin = 1;

void RaiseFlow(GameFlowEvent::EFlowType flowType) {
  EventBus<GameFlowEvent>::Raise({GlobalData::PlayingLevel(), flowType});
}

// A replay of an earlier level leaves the saved progress alone.
void HandleLevelPersistentData(bool isWin) {
  auto& progress = ILevelPersistentDataService::Service();
  // For example, with a saved level of 30, replaying level 12 changes nothing here, whether won or
  // lost.
  if (GlobalData::PlayingLevel() != progress.GetCurrentLevel()) return;
  progress.OnUpdateStateFinalGame(isWin);
  if (isWin) progress.IncreaseLevel();
}

void WithdrawReviveOffer() {
  if (auto* offer = App::PopupContainer().GetPopup<PopupOfferRevive>()) offer->Withdraw();
}

// A popup opened while the last screw was flying must not outlast the level. One that is still
// entering would ignore the request, and one that is leaving may open another.
Task<> CloseEveryPopup() {
  const auto isAnyAnimating = [] {
    return std::ranges::any_of(App::PopupContainer().ActivePopups(), &View::IsAnimating);
  };
  if (isAnyAnimating()) co_await WaitWhile(isAnyAnimating);
  App::PopupContainer().HideAll();
}

}  // namespace

void GameController::Init(IPageInGame& pageInGame) { _pageInGame = pageInGame; }

void GameController::OnStart() {
  Time::SetTargetFrameRate(Time::kMaxFrameRate);
  _pageInGame->Active(false);
  pageHardLevel->GetNode().SetActive(false);
  // Subscribed ahead of the return for tests, so boosters used in a test level are recorded too.
  EventBus<UseBoosterEvent>::Subscribe(*this, LevelRecords::OnBoosterUseEvent);
  // A tool loads the level itself.
  if (GlobalData::PlayType() == EPlayType::Test) return;
  // The bar is full only once the level is ready to be played.
  if (ILoadingService* loading = Services::TryGet<ILoadingService>()) loading->HoldBar();
  Run(LoadLevel());
}

Task<> GameController::LoadLevel() {
  co_await NextFrame();
  _level = co_await LevelOpening::LoadLevelOrSubstitute(GetNode());
  if (!_level) {
    Log::Error("No level can be loaded; going to the menu");
    co_return co_await App::Main().Menu();
  }
  // Both callbacks are set before the build and the intro, so they are in place before the player
  // can touch the level.
  _level->SetOnFirstMove([this] { _isFirstMove = true; });
  _level->SetOnClearObstacles([this] { Run(OnClearObstacle()); });
  co_await LevelOpening::Build(_level);
  // It enters after the intro, and is hidden until then.
  _pageInGame->MakePicturesAhead();

  // Releases the bar that OnStart held. HideLoading is started but not awaited, so the intro
  // begins while the loading screen leaves.
  if (const Ref<ILoadingService> loading = Services::TryGet<ILoadingService>()) {
    loading->ReleaseBar();
    co_await WaitUntil([loading] { return loading->CanHideLoading(); });
    Run(loading->HideLoading());
  }
  co_await StartGame();
}

Task<> GameController::StartGame() {
  const Ref<TutorialController> tutorial = _level->GetNode().Get<TutorialController>();
  // A level with a tutorial gets the short intro whatever the config says.
  if (!tutorial && Configs::Get<ScriptableBool>("is_show_intro").Value()) {
    co_await LevelOpening::PlayFullIntro(_level);
  } else {
    co_await LevelOpening::PlayShortIntro();
  }
  bgm->Play();
  co_await NextFrame();
  _level->StartGame();
  if (GlobalData::IsHardLevel()) co_await LevelOpening::ShowHardLevelBanner(pageHardLevel);
  if (!tutorial) co_await _pageInGame->Enter();

  // Set only now, which keeps OnUpdate idle during the loading and the intro.
  _state = GameState::Playing;
  co_await IBoosterUnlocker::Service().CheckUnlockBooster();
  if (tutorial) {
    tutorial->StartTutorial(_onWin);
    IRotateService::Service().SetAutoRotate(false);
  }
  // The unlock check above may take many frames with the state already at Playing, which is why
  // OnUpdate tests that the checker exists.
  _outOfHoleChecker.emplace(IBoxCreatorService::Service(), IHolesTempService::Service(), *_level);
  Services::Get<IGameStatRecorder>().StartTrack();
  IGameCamera::Service().StartCameraFollowLevel();
  LevelRecords::TrackEventStart();
  RaiseFlow(GameFlowEvent::EFlowType::Start);
}

void GameController::OnUpdate() {
  if (_state != GameState::Playing || IsOver() || Time::Frame() % kFramesBetweenChecks != 0) return;
  // A booster that is at work may be about to make room.
  const bool isUsingBooster = Services::Get<IBoosterService>().IsUsingBooster();
  if (_outOfHoleChecker && !isUsingBooster && _outOfHoleChecker->CheckOutOfHole()) {
    LevelRecords::TrackEventDie();
    Run(OfferRevive());
  }
  // Also reached in a frame that has just started a revive offer. Win then takes precedence, and
  // OfferRevive gives up after its delay.
  if (Services::Get<ILevelProgress>().GetLevelProgress() >= 1) Win();
}

Task<> GameController::OfferRevive() {
  // Leaving Playing stops the checks in OnUpdate, so one full board does not bring a second offer.
  _state = GameState::OfferRevive;
  co_await Delay(kSecondsBeforeOffer);
  // The level may have been won during the delay, as OnClearObstacle calls Win whatever the state.
  if (IsOver()) co_return;

  IAudioService::Service().PlaySoundUI({"out_of_holes"});
  // Once every box slot is open there is none left to add, so the broom is offered instead.
  const bool isEverySlotOpen = IBoxCreatorService::Service().IsFullBoxUnlocked();
  App::OpenPopup<PopupOfferRevive>(
      {.reviveType = isEverySlotOpen ? EReviveType::Broom : EReviveType::AddBox,
       .onAccept = WhileAlive(*this, [this](EReviveType type) { Run(OnAcceptRevive(type)); }),
       .onDecide = WhileAlive(*this, [this] { Die(); })});
}

Task<> GameController::OnAcceptRevive(EReviveType reviveType) {
  if (reviveType == EReviveType::AddBox) {
    IBoxCreatorService::Service().AddMoreBox();
  } else {
    co_await Services::Get<IBoosterService>().UseBroom();
  }
  // The level can end while the broom is at work, and End must not be turned back into Playing.
  if (_state != GameState::End) _state = GameState::Playing;
}

// The progress check in OnUpdate may win the level during this second. The later call to Win then
// does nothing.
Task<> GameController::OnClearObstacle() {
  Log::Info("OnClearObstacle");
  co_await Delay(kSecondsFromClearToWin);
  Win();
}

bool GameController::End() {
  if (IsOver()) return false;
  _state = GameState::End;
  return true;
}

void GameController::Win() {
  if (!End()) return;
  WithdrawReviveOffer();
  Run(Celebrate());
}

Task<> GameController::Celebrate() {
  co_await Delay(kSecondsBeforeCelebration);
  co_await HideUI();
  CallOnce(_onWin);
  LevelRecords::TrackEventWin();
  RaiseFlow(GameFlowEvent::EFlowType::Win);

  IRateGameService* rating = IRateGameService::TryGet();
  // Asked before the saved level is raised below, so the answer refers to the progress before this
  // win.
  const bool asksForRating = rating && rating->CanShowRateGame();
  // Before the prompt, which may send the player to the store and the app to its end.
  HandleLevelPersistentData(true);
  WinCoins::Service().Earn(GlobalData::IsHardLevel());
  if (asksForRating) {
    // The win popup opens from the callback, so it waits until the rating prompt is done.
    rating->ShowRateGame(WhileAlive(*this, [this] { EndGame(); }));
  } else {
    EndGame();
  }
}

void GameController::EndGame() { App::OpenPopup<PopupWin>(GlobalData::IsHardLevel()); }

void GameController::Die() {
  if (End()) Run(ShowDefeat());
}

Task<> GameController::ShowDefeat() {
  co_await HideUI();
  IPopupLoseProvider::Service().ShowPopupLose();
  Lose();
}

// After Die the state is End already. When Lose is called directly, _isLost alone makes IsOver
// true, which stops OnUpdate and makes End refuse a later win.
void GameController::Lose() {
  _isLost = true;
  WithdrawReviveOffer();
  RaiseFlow(GameFlowEvent::EFlowType::Lose);
  HandleLevelPersistentData(false);
}

// Must finish before the win or lose popup opens, because CloseEveryPopup would close that one as
// well.
Task<> GameController::HideUI() {
  co_await _pageInGame->Exit();
  _pageInGame->Active(false);
  co_await CloseEveryPopup();
}

}  // namespace boltara
