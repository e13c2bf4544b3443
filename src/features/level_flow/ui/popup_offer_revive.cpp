/*
 * Offers a revive for coins or a rewarded advertisement and turns the player's answer into a
 * single recorded outcome. The buttons do not call the popup's callbacks themselves: they record
 * the outcome through CloseWith and start the closing, and EndExit reads it afterwards and acts on
 * it. Withdraw takes the same way out but overrides whatever was chosen. Declining may take two
 * taps, the first of which swaps the offer's pictures for the warning panel.
 */
#include "features/level_flow/ui/popup_offer_revive.h"

#include "contracts/ads.h"
#include "contracts/battle_pass.h"
#include "contracts/coins.h"
#include "contracts/lose_flow.h"
#include "contracts/monetisation.h"
#include "contracts/scene_flow.h"
#include "contracts/starter_pack.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/level_flow/level_records.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

namespace {

constexpr const char* kPlacement = "revive";

// With no config the button is offered without a limit. With a DailyReviveCount of 3 it is offered
// while the count stands at 0, 1 or 2.
bool IsAdvertisementOnOffer() {
  const auto* config = IPopupReviveBtnAdsConfig::TryGet();
  return !config ||
         (config->CanShow() && ReviveManager::GetReviveAds() < config->DailyReviveCount());
}

bool AreBundlesOnOffer() {
  const auto* starterPack = IStarterPackService::TryGet();
  return (starterPack && starterPack->IsActiveSPack()) ||
         ICanShowPopupKeepOffer::Service().CanShow() ||
         IBattlePassCanShowOffer::Service().CanShowOffer();
}

bool IsDailyChallenge() {
  return IMainController::Service().CurrentGameState() == EGameState::DailyChallenge;
}

}  // namespace

void PopupOfferRevive::OnAwake() {
  btnAds->RegisterOnClick(*this, &PopupOfferRevive::ReviveForAdvertisement);
  btnCoin->RegisterOnClick(*this, &PopupOfferRevive::ReviveForCoins);
  btnX->RegisterOnClick(*this, &PopupOfferRevive::Decline);
  // A negative configured price counts as 0. The clamped value is kept, so the amount on the
  // button is also the amount charged.
  _price = std::max(0, Configs::Get<ScriptableInt>("revive_price").Value());
  txtPrice->SetText(std::to_string(_price));
  concaveLoseLiveOps->SetActive(false);
  btnAds->GetNode().SetActive(IsAdvertisementOnOffer());
}

void PopupOfferRevive::StartEnter() {
  Popup::StartEnter();
  groupBox->SetActive(PopupData().reviveType == EReviveType::AddBox);
  groupVacuum->SetActive(PopupData().reviveType == EReviveType::Broom);
  groupBundles->SetActive(AreBundlesOnOffer());
}

void PopupOfferRevive::ReviveForCoins() {
  // When the coins do not suffice, the popup stays open and undecided, so the other buttons still
  // work.
  if (!ICoinService::Service().CheckCoinEnoughAndConsume(_price, kPlacement)) return;
  LevelRecords::TrackEventRevive("coin");
  CloseWith(Outcome::Revive);
}

void PopupOfferRevive::ReviveForAdvertisement() {
  IAdsService::Service().ShowRewarded(kPlacement, WhileAlive(*this, [this] {
                                        LevelRecords::TrackEventRevive("ads");
                                        CloseWith(Outcome::Revive);
                                        ReviveManager::AddReviveAds();
                                      }));
}

Task<> PopupOfferRevive::Decline() {
  // _isFirstTimeDecide means that the warning has been shown, so the next tap gives up. A daily
  // challenge gives up without a warning.
  if (IsDailyChallenge() || _isFirstTimeDecide || !ILoseFlow::Service().CanWarningLiveOps()) {
    CloseWith(Outcome::GiveUp);
  } else {
    co_await ShowWhatWouldBeLost();
    _isFirstTimeDecide = true;
  }
}

// The offer keeps its words, so that the buttons still say what they buy.
Task<> PopupOfferRevive::ShowWhatWouldBeLost() {
  // The pictures fold one after another, and hidden ones are skipped, since each would add an idle
  // 0.2 s. Two visible ones take 0.4 s, and the panel another 0.3 s.
  for (const Ref<Node>& picture : offerPictures) {
    if (picture->IsActiveInHierarchy())
      co_await tween::ScaleX(*picture, 0, 0.2f).SetEase(Ease::Linear);
  }
  for (const Ref<Node>& picture : offerPictures) picture->SetActive(false);
  concaveLoseLiveOps->SetActive(true);
  co_await tween::ScaleX(*concaveLoseLiveOps, 1, 0.3f).From(0.0f).SetEase(Ease::OutBack);
}

void PopupOfferRevive::Withdraw() {
  // Overwrites even Revive or GiveUp, so that EndExit calls neither callback.
  _outcome = Outcome::Withdrawn;
  Close();
}

void PopupOfferRevive::CloseWith(Outcome outcome) {
  // The first outcome stands, so a late answer cannot undo a withdrawal.
  if (_outcome == Outcome::Undecided) _outcome = outcome;
  Close();
}

void PopupOfferRevive::EndEnter() {
  Popup::EndEnter();
  // A popup that is still entering ignores being closed.
  if (_outcome == Outcome::Withdrawn) Close();
}

// The callbacks wait until now, so that the player sees the new box come in.
void PopupOfferRevive::EndExit() {
  Popup::EndExit();
  if (_outcome == Outcome::Revive) Call(PopupData().onAccept, PopupData().reviveType);
  if (_outcome != Outcome::GiveUp) return;
  Call(PopupData().onDecide);
  if (!IsDailyChallenge()) ILoseFlow::Service().Lose();
}

}  // namespace boltara
