#include "features/level_flow/ui/popup_win.h"

#include "contracts/audio.h"
#include "contracts/monetisation.h"
#include "contracts/remove_ads_offer.h"
#include "contracts/scene_flow.h"
#include "engine/text/text.h"
#include "features/level_flow/ui/coin_bar.h"
#include "features/level_flow/win_coins.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_values.h"
#include "ui/app.h"
#include "ui/transitions/feedback_steps.h"

namespace boltara {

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

  IAudioService::Service().PlaySoundUI({"win"});
  titleFeedback->text = Configs::Get<ScriptableString>("win_title").Value();
  enterFeedback->PlayFeedbacks();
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
