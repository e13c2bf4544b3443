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
#include "ui/theme/shrink_to_parent.h"
#include "ui/transitions/feedback_steps.h"

namespace boltara {

namespace {

// What an arrangement may take from the celebration's size and still be chosen, too little for the
// eye to see.
constexpr float kKept = 0.995f;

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

// The celebration and the coins shrink together to fit the screen. Beside the events' panels they
// keep the size that they have without them, in the roomiest arrangement that leaves them that.
void PopupWin::MakeRoomForEvents() {
  ShrinkToParent& fit = *fitArea->Children().front()->Get<ShrinkToParent>();
  fit.most = 1;
  ArrangeWin(*this, 0, WinArrangement::Roomy);
  Layout::Rebuild(GetNode());
  const float panels = groupEvents->UiRect().Size().y;
  if (panels <= 0) return;
  const float alone = fit.Fit();
  for (const WinArrangement arrangement :
       {WinArrangement::Roomy, WinArrangement::WithoutJourney, WinArrangement::Tight}) {
    ArrangeWin(*this, panels, arrangement);
    Layout::Rebuild(GetNode());
    if (fit.Fit() >= alone * kKept) break;
  }
  fit.most = alone;
  fit.Fit();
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
