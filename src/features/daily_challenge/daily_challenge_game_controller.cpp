#include "features/daily_challenge/daily_challenge_game_controller.h"

#include "board/level/level.h"
#include "board/level/level_loader.h"
#include "contracts/audio.h"
#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "contracts/lose_flow.h"
#include "contracts/scene_flow.h"
#include "engine/audio/background_music.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "features/daily_challenge/daily_challenge_popups.h"
#include "features/level_flow/ui/page_in_game.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "features/level_flow/ui/popup_win.h"
#include "features/level_flow/win_coins.h"
#include "framework/helpers/time_helpers.h"
#include "ui/app.h"
#include "ui/views/page.h"

namespace boltara::DailyChallenge {

namespace {

constexpr int kFramesBetweenChecks = 10;
constexpr double kSecondsBeforeOffer = 0.2;
constexpr double kSecondsBeforeWin = 0.5;
constexpr double kSecondsOfIntro = 1;
// As many substitutes as the normal level tries before it gives up.
constexpr int kMostSubstitutes = 10;

Task<Ref<Level>> TryLoad(std::string address, Ref<Node> parent) {
  try {
    if (!address.empty()) co_return co_await LoadLevelAsset(parent, address);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  co_return nullptr;
}

void WithdrawReviveOffer() {
  if (auto* offer = App::PopupContainer().GetPopup<PopupOfferRevive>()) offer->Withdraw();
}

}  // namespace

void DailyChallengeGameController::Init(IBoxCreatorService& boxes, IGameCamera& camera,
                                        IHolesTempService& holes,
                                        IDailyChallengeLevelProvider& levels,
                                        IBoosterService& boosters, ILevelProgress& progress,
                                        ILevelDifficultyHandle& difficulty,
                                        IPageInGame& pageInGame) {
  _boxes = &boxes;
  _camera = &camera;
  _holes = &holes;
  _levels = &levels;
  _boosters = &boosters;
  _progress = &progress;
  _difficulty = &difficulty;
  _pageInGame = pageInGame;
}

void DailyChallengeGameController::OnStart() {
  Time::SetTargetFrameRate(Time::kMaxFrameRate);
  pageIntro->GetNode().SetActive(false);
  // Shown from the start: its pause button is the way out while the level loads.
  Run(_pageInGame->Enter());
  // The bar is full only once the level is ready to be played.
  if (ILoadingService* loading = Services::TryGet<ILoadingService>()) loading->HoldBar();
  Run(LoadLevel());
}

// The day's level; should it fail to load, the level lists' by the local day of the year.
Task<Ref<Level>> DailyChallengeGameController::LoadSomeLevel() {
  int seed = DateTimeExtension::LocalTime().DayOfYear();
  std::string address = _levels->GetLevel();
  const auto substitute = [&seed] {
    return Services::Get<ILevelDatabase>().GetRandomLevel(seed++).levelTemplate;
  };
  if (address.empty()) address = substitute();
  Ref<Level> level = co_await TryLoad(address, GetNode());
  // A load that ends with nothing is a failure like any other.
  for (int attempt = 0; !level && attempt < kMostSubstitutes; ++attempt) {
    level = co_await TryLoad(substitute(), GetNode());
  }
  co_return level;
}

Task<> DailyChallengeGameController::LoadLevel() {
  _state = GameState::Prepare;
  co_await NextFrame();
  _level = co_await LoadSomeLevel();
  if (!_level) {
    Log::Error("No daily level can be loaded; going to the menu");
    co_return co_await App::Main().Menu();
  }
  _level->SetOnFirstMove([this] { _isFirstMove = true; });

  co_await NextFrame();
  co_await _level->InitLevel();
  _difficulty->Init(_level->difficultConfig, _level->levelType);
  _boxes->SetLevel(*_level, GlobalData::PlayingLevel());
  co_await _boxes->StartCreateBox();
  IAwesomeBoxService::Service().MakePicturesAhead();
  co_await NextFrame();

  if (const Ref<ILoadingService> loading = Services::TryGet<ILoadingService>()) {
    loading->ReleaseBar();
    co_await WaitUntil([loading] { return loading->CanHideLoading(); });
    co_await loading->HideLoading();
  }
  co_await pageIntro->Enter();
  co_await StartGame();
  co_await Delay(kSecondsOfIntro);
  co_await pageIntro->Exit();
}

Task<> DailyChallengeGameController::StartGame() {
  _camera->ForceIntro();
  _holes->ForceIntro();
  _boxes->ForceIntro();
  bgm->Play();
  co_await NextFrame();
  _level->StartGame();
  _state = GameState::Playing;
  _camera->StartCameraFollowLevel();
  _outOfHoleChecker.emplace(*_boxes, *_holes, *_level);
}

void DailyChallengeGameController::OnUpdate() {
  if (_state != GameState::Playing || Time::Frame() % kFramesBetweenChecks != 0) return;
  // A booster that is at work may be about to make room.
  if (_outOfHoleChecker && !_boosters->IsUsingBooster() && _outOfHoleChecker->CheckOutOfHole()) {
    Run(OfferRevive());
  }
  // Only the screws count: a level whose last obstacle falls is not won yet.
  if (_state == GameState::Playing && _progress->GetLevelProgress() >= 1) Win();
}

// Always the broom, even while box slots are locked.
Task<> DailyChallengeGameController::OfferRevive() {
  _state = GameState::OfferRevive;
  co_await Delay(kSecondsBeforeOffer);
  if (_state != GameState::OfferRevive) co_return;
  IAudioService::Service().PlaySoundUI({"out_of_holes"});
  App::OpenPopup<PopupOfferRevive>(
      {.reviveType = EReviveType::Broom,
       .onAccept = WhileAlive(*this, [this](EReviveType) { Run(OnAcceptRevive()); }),
       .onDecide = WhileAlive(*this, [this] { Die(); })});
}

Task<> DailyChallengeGameController::OnAcceptRevive() {
  co_await _boosters->UseBroom();
  // The level may have ended during the sweep.
  if (_state == GameState::OfferRevive) _state = GameState::Playing;
}

void DailyChallengeGameController::Die() {
  if (_state == GameState::End) return;
  _state = GameState::End;
  WithdrawReviveOffer();
  IPopupLoseProvider::Service().ShowPopupLoseDailyChallenge();
}

void DailyChallengeGameController::Win() {
  if (_state == GameState::End) return;
  _state = GameState::End;
  WithdrawReviveOffer();
  // The day and the coins are saved together, before anything is shown.
  IDailyChallengeService::Service().OnWinToDay(1);
  WinCoins::Service().Earn(false);
  Run(ShowWin());
}

Task<> DailyChallengeGameController::ShowWin() {
  co_await Delay(kSecondsBeforeWin);
  co_await App::ShowPopup<PopupWin>(kPopupWinDailyChallenge, false);
}

}  // namespace boltara::DailyChallenge
