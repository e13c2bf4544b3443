#include "features/level_flow/ui/popup_win.h"

#include "contracts/audio.h"
#include "contracts/monetisation.h"
#include "contracts/remove_ads_offer.h"
#include "contracts/scene_flow.h"
#include "engine/canvas/layout.h"
#include "engine/text/text.h"
#include "features/coins/ui/coin_counter.h"
#include "features/level_flow/ui/coin_bar.h"
#include "features/level_flow/win_coins.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_values.h"
#include "ui/app.h"
#include "ui/transitions/feedback_steps.h"

namespace boltara {

namespace {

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

// The celebration and the coins shrink together to fit what the events' panels leave them, and
// where that is too little for all, the journey above the trophy makes way first.
void PopupWin::MakeRoomForEvents() {
  groupAbove->SetActive(true);
  Layout::Rebuild(GetNode());
  const float panels = groupEvents->UiRect().Size().y;
  fitArea->UiRect().SetOffsets({0, panels > 0 ? panels + kEventsFoot : 0},
                               {0, -kCornerCoinCounterRoom});
  if (panels <= 0) return;
  Layout::Rebuild(GetNode());
  Node& screen = *fitArea->Children().front();
  const float over = screen.UiRect().Size().y + kScreenRoom - fitArea->UiRect().Size().y;
  if (over > 0) groupAbove->SetActive(false);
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
