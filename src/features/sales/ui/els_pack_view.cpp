/*
 * Runs one card of the endless sale. Setup gives it a pack, a lock state and a handler, and
 * chooses which goods and which button appear. A tap on the free button and a completed purchase
 * both end in Collect, which calls the handler if the step is unlocked. The owner then answers
 * with FlyRewards and ShowFinished, and calls Unlock on the card whose turn has come.
 */
#include "features/sales/ui/els_pack_view.h"
#include "contracts/tooltips.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_fly_up_container.h"
#include "features/shop/catalogue.h"
#include "features/shop/ui/iap_pack.h"
#include "features/shop/ui/iap_track_bundle_parasite.h"
#include "features/tracking/shop_view_tracking.h"
#include "ui/buttons/ui_button_simple_tmp.h"
#include "ui/helpers/ui_helpers.h"
#include "ui/widgets/state_marks.h"

namespace boltara {
namespace {

constexpr const char* kPlacement = "endless_sale";
constexpr float kChestRewardOffset = 90;
constexpr float kRewardRise = 100;
constexpr double kSecondsBetweenRewards = 0.5;
constexpr double kSecondsBeforeLight = 0.15;
constexpr float kLightSeconds = 0.2f;

}  // namespace

void ELS_Pack_View::OnCreate() {
  _BtnCollect->RegisterOnClick(*this, &ELS_Pack_View::Collect);
  _BuyIAP->RegisterOnPurchaseSuccess(*this, [this] { Collect(); });
  _BtnChest->RegisterOnClick(*this, &ELS_Pack_View::ShowChestTooltip);
}

void ELS_Pack_View::Setup(EndlessSalePack pack, bool isUnlock, CollectHandler onCollect) {
  _pack = std::move(pack);
  _IsUnlock = isUnlock;
  _onCollect = std::move(onCollect);

  _Lock->SetActive(!isUnlock);
  _Unlock->GetNode().SetActive(isUnlock);
  _Light->SetActive(isUnlock);
  // The popup takes its cards from a pool, so a tick left by an earlier step has to be cleared.
  _Finish->SetState(false);
  ShowGoods();
  Refresh();
}

void ELS_Pack_View::Refresh() {
  ShowButton();
  for (const Ref<UILock>& lock : _UILocks) lock->SetState(!_IsUnlock);
  for (const Ref<CanvasGroup>& shade : _ButtonShades) shade->greyscale = !_IsUnlock;
  _Anim->Play(Spawn);
}

void ELS_Pack_View::ShowGoods() {
  _ChestsParent->SetActive(_pack.isChest);
  // Chests count from 1: an idChest of 2 shows the second and hides the others.
  for (int id = 1; const Ref<Node>& chest : _Chests) chest->SetActive(id++ == _pack.idChest);
  _RewardsParent->SetActive(!_pack.isChest && _pack.IsMultiRws());
  ShowRewards(_RewardRds, _pack.rewards);
  ShowRewards({_RewardOnly}, _pack.rewards);
  // Comes after ShowRewards so that hiding the single reward has the last word.
  if (_pack.isChest || _pack.IsMultiRws()) _RewardOnly->GetNode().SetActive(false);
}

void ELS_Pack_View::ShowButton() {
  _BtnCollect->SetActive(IsFree());
  _BuyIAP->GetNode().SetActive(!IsFree());
  // A free step stops here, since the product lookup below is meant for paid steps.
  if (IsFree()) return;

  const IIapConfig& product = CatalogueEntry(_pack.iap);
  _BuyIAP->SetIapConfig(product);
  _BuyIAP->SetBlockIap(!_IsUnlock);
  _TrackIap->SetProductID(product.FirebaseTrackingId());
  _TrackIapOpenPopup->SetProductID(product.FirebaseTrackingId());
}

void ELS_Pack_View::PlayIdle() { _Anim->Queue(Idle); }

// The step counts as unlocked before the first wait, so its button answers while the light is
// still fading in.
Task<> ELS_Pack_View::Unlock() {
  _IsUnlock = true;
  _BuyIAP->SetBlockIap(false);
  for (const Ref<CanvasGroup>& shade : _ButtonShades) shade->greyscale = false;
  for (const Ref<UILock>& lock : _UILocks) {
    if (lock->GetNode().IsActiveSelf()) lock->OnUnlock();
  }
  PlayIdle();

  co_await Delay(kSecondsBeforeLight);
  _Unlock->GetNode().SetActive(true);
  co_await tween::Fade(*_Unlock, 1, kLightSeconds).From(0.0f);
  _Light->SetActive(true);
  // The locked plate goes only when the fade is complete, so the card is not left without a
  // background on the way.
  _Lock->SetActive(false);
}

void ELS_Pack_View::Collect() {
  if (_IsUnlock) _onCollect(*this);
}

void ELS_Pack_View::ShowFinished() {
  // Locks the step again, so that a late click or purchase event no longer reaches the handler.
  _IsUnlock = false;
  _BtnCollect->SetActive(false);
  _BuyIAP->GetNode().SetActive(false);
  _Finish->OnFinish();
}

void ELS_Pack_View::ShowChestTooltip() {
  Node& chest = _BtnChest->GetNode();
  IToolTipService::Service().ShowTooltipRewardsInfo(GameHelper::GetPosUI(chest, 0, 0.5f),
                                                    GameHelper::GetPosUI(chest, 0, -0.5f),
                                                    _pack.rewards, &chest);
}

Task<> ELS_Pack_View::FlyRewards() {
  // A copy, because the card may go back to the pool and be set up with another pack while this
  // task still waits between rewards.
  const std::vector<GameRewardData> rewards = _pack.rewards;
  const OwedId owed = IGameRewardService::Service().Owe(
      IEndlessSaleService::Service().NameTitleEls(), rewards, kPlacement);
  const Vec2 base = _ChestsParent->Position();
  // The sign flips before each reward, so a chest's rewards rise at -90, 90, -90 and so on from
  // its centre. Without a chest the offset stays 0 and they all rise straight up.
  float offset = _pack.isChest ? kChestRewardOffset : 0;
  for (const GameRewardData& reward : rewards) {
    offset = -offset;
    const Vec2 position = base + Vec2(offset, kRewardRise) * Canvas::ScaleFactor();
    IRewardFlyUpContainer::Service().ClaimRewardFlyUp(owed, reward, position);
    co_await Delay(kSecondsBetweenRewards);
  }
}

}  // namespace boltara
