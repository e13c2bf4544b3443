#include "features/level_flow/ui/popup_win.h"

#include <algorithm>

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

// The trophy's least share of its size, with an event's panel below the coins.
constexpr float kLeastCelebration = 0.28f;
// What the screen keeps clear at its top and bottom edges.
constexpr float kScreenRoom = 48;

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
// on it too small to read: the trophy gives up what room it must first.
void PopupWin::MakeRoomForEvents() {
  const auto resize = [this](float scale) {
    celebration->SetLocalScale({scale, scale, 1});
    const float side = celebration->UiRect().Size().y * scale;
    if (auto* room = celebrationRoom->Get<LayoutElement>()) room->preferred.y = side;
    celebrationRoom->UiRect().SetSizeDelta({celebrationRoom->UiRect().SizeDelta().x, side});
    Layout::Rebuild(GetNode());
  };
  resize(1);
  if (groupEvents->UiRect().Size().y <= 0) return;
  Node& screen = *celebrationRoom->Parent();
  const float over = screen.UiRect().Size().y + kScreenRoom - screen.Parent()->UiRect().Size().y;
  const float side = celebration->UiRect().Size().y;
  resize(std::clamp((side - over) / side, kLeastCelebration, 1.0f));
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
