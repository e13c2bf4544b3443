#include "features/level_flow/ui/popup_win.h"

#include "contracts/audio.h"
#include "contracts/monetisation.h"
#include "contracts/remove_ads_offer.h"
#include "contracts/scene_flow.h"
#include "engine/canvas/layout.h"
#include "engine/text/text.h"
#include "features/level_flow/ui/coin_bar.h"
#include "features/level_flow/win_coins.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_values.h"
#include "ui/app.h"
#include "ui/transitions/feedback_steps.h"

namespace boltara {

namespace {

// Of its full size, with an event's panel below the coins.
constexpr float kCrowdedCelebration = 0.28f;

}  // namespace

int PopupWin::CoinReward() const { return WinCoins::For(PopupData()); }

void PopupWin::OnAwake() {
  coinBar->SetOnClaim([this] { Run(Leave()); });
  btnContinue->RegisterOnClick(*this, &PopupWin::Continue);
}

void PopupWin::StartEnter() {
  Popup::StartEnter();
  const bool hasCoinBar = ICoinBarEndGameConfig::Service().CanShow();
  coinBar->GetNode().SetActive(hasCoinBar);
  coinBar->SetCoinRewardBase(CoinReward());
  continueContainer->SetActive(!hasCoinBar);
  txtClaimReward->SetText(std::to_string(CoinReward()));
  MakeRoomForEvents();

  IAudioService::Service().PlaySoundUI({"win"});
  titleFeedback->text = Configs::Get<ScriptableString>("win_title").Value();
  enterFeedback->PlayFeedbacks();
}

// The screen shrinks as a whole to fit, and an event's panel below the coins would make every word
// on it too small to read: the trophy gives up its room first.
void PopupWin::MakeRoomForEvents() {
  Layout::Rebuild(GetNode());
  const bool crowded = groupEvents->UiRect().Size().y > 0;
  const float scale = crowded ? kCrowdedCelebration : 1;
  celebration->SetLocalScale({scale, scale, 1});
  const float side = celebration->UiRect().Size().y * scale;
  if (auto* room = celebrationRoom->Get<LayoutElement>()) room->preferred.y = side;
  celebrationRoom->UiRect().SetSizeDelta({celebrationRoom->UiRect().SizeDelta().x, side});
  Layout::Rebuild(GetNode());
}

Task<> PopupWin::Continue() {
  btnContinue->GetNode().SetActive(false);
  co_await WinCoins::Service().Collect(CoinReward(), btnContinue->GetNode().Position());
  co_await Leave();
}

Task<> PopupWin::Leave() {
  auto* offer = IFirstTimeShowPopupRemoveAdsService::TryGet();
  if (offer && offer->CanShowPopup()) co_await offer->ShowPopup();
  App::ShowInterstitial("next_level");
  Close();
  Services::Get<IBackToMenuPermission>().CanBackToMenu() ? App::GoHome() : App::Play();
}

}  // namespace boltara
