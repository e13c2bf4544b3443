#include "features/battle_pass/ui/bp_prize.h"

#include <algorithm>

#include "contracts/audio.h"
#include "contracts/profile.h"
#include "engine/canvas/canvas_group.h"
#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/tween/node_tweens.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/buttons/v_button.h"

namespace boltara::BattlePass {
namespace {

constexpr float kCollectedAlpha = 0.7f;
constexpr double kLockSoundDelay = 0.3;
constexpr double kLockHideDelay = 1.0;
constexpr double kClaimShowDelay = 0.5;
constexpr float kClaimGrowSeconds = 0.3f;

// The amount of the first reward of that type, then of its timed form; 0 without either.
int FirstId(const std::vector<GameRewardData>& rewards, ERewardType kept, ERewardType lent) {
  for (ERewardType type : {kept, lent}) {
    const auto found =
        std::ranges::find_if(rewards, [type](const GameRewardData& r) { return r.type == type; });
    if (found != rewards.end() && found->amount != 0) return found->amount;
  }
  return 0;
}

}  // namespace

void ShowPremiumPreview(AvatarFrameUI& view, const std::vector<GameRewardData>& rewards) {
  int avatar = FirstId(rewards, ERewardType::AVATAR, ERewardType::INFINITY_AVATAR);
  const int frame = FirstId(rewards, ERewardType::FRAME, ERewardType::INFINITY_FRAME);
  if (const auto* profile = IProfileService::TryGet(); profile && profile->IsContainAvatar(avatar))
    avatar = profile->IdAvatar();
  view.SetProfile(avatar, frame);
}

void BPUILockState::SetState(bool locked) {
  GetNode().SetActive(locked);
  if (locked) Lock();
}

void BPUILockState::Lock() {
  if (m_AnimLock) m_AnimLock->Play(ALock);
}

void BPUILockState::OnActivePremium() { Run(Open()); }

Task<> BPUILockState::Open() {
  if (m_AnimLock) m_AnimLock->Play(AUnlock);
  co_await Delay(kLockSoundDelay);
  PlayEventSound(&IAudioService::PlaySoundLock);
  co_await Delay(kLockHideDelay);
  SetState(false);
}

void BP_UI_Prize::OnCreate() {
  _BtnClaim->RegisterOnClick(*this, &BP_UI_Prize::ClickClaim);
  _BtnInfo->RegisterOnClick(*this, &BP_UI_Prize::ClickInfo);
}

Vec2 BP_UI_Prize::PosReward() const { return Vec2(_RewardRd->GetNode().Position()); }

Node& BP_UI_Prize::BtnClaim() const { return _BtnClaim->GetNode(); }
Node& BP_UI_Prize::BtnInfo() const { return _BtnInfo->GetNode(); }

void BP_UI_Prize::UpdateState(bool isForcus, bool isUnlock, bool isCollected, int idChest,
                              const std::vector<GameRewardData>& rewards, Action onClaim,
                              std::function<void(Node&)> onViewInfo) {
  _IsCollected = isCollected;
  _IsUnlock = isUnlock;
  _OnClaim = std::move(onClaim);
  _OnViewInfo = std::move(onViewInfo);
  _ForceSInfo = rewards.size() > 1;
  _BtnClaim->GetNode().SetActive(isUnlock && !isCollected);
  _CVGPrize->alpha = isCollected ? kCollectedAlpha : 1;
  _Check->SetActive(isCollected);
  _OBForcus->SetActive(isForcus);
  ActiveVfx(!isCollected);
  UpdateReward(idChest, rewards);
}

void BP_UI_Prize::UpdateReward(int idChest, const std::vector<GameRewardData>& rewards) {
  const bool single = rewards.size() == 1;
  _RewardRd->GetNode().SetActive(single);
  _Chest->SetActive(!single);
  if (single) {
    _RewardRd->SetData(rewards.front());
    return;
  }
  // Chest ids count from 1.
  for (size_t i = 0; i < _ChestChilds.size(); ++i)
    _ChestChilds[i]->SetActive(static_cast<int>(i) == idChest - 1);
}

void BP_UI_Prize::ActiveVfx(bool on) {
  if (_Vfx) _Vfx->SetActive(on);
}

void BP_UI_Prize::UpdateLockState(bool isLock) { _Lock->SetState(isLock); }

// A reached prize of one reward explains itself; a chest still lists what is inside.
void BP_UI_Prize::ClickInfo() {
  if (_IsCollected || (_IsUnlock && !_ForceSInfo)) return;
  if (_OnViewInfo) _OnViewInfo(_BtnInfo->GetNode());
}

void BP_UI_Prize::ClickClaim() {
  if (_OnClaim) _OnClaim();
  _IsCollected = true;
  ShowCollected();
}

void BP_UI_Prize::ShowCollected() {
  _CVGPrize->alpha = kCollectedAlpha;
  _BtnClaim->GetNode().SetActive(false);
  _Check->SetActive(true);
  ActiveVfx(false);
}

void BP_UI_Prize::OnActivatedBP(bool canClaim) {
  _Lock->OnActivePremium();
  if (!canClaim) return;
  _IsUnlock = true;
  Run(ShowClaimLater());
}

Task<> BP_UI_Prize::ShowClaimLater() {
  co_await Delay(kClaimShowDelay);
  if (_IsCollected) co_return;
  _BtnClaim->GetNode().SetActive(true);
  DoScaleBtnClaim();
}

void BP_UI_Prize::DoScaleBtnClaim() {
  Node& button = _BtnClaim->GetNode();
  tween::Kill(button);
  tween::Scale(button, 1, kClaimGrowSeconds).From(0.0f).SetEase(Ease::OutBack);
}

Vec2 BP_UI_PrizeFirstMLS::PosReward() const { return Vec2(_RewardTranfs->Position()); }

void BP_UI_PrizeFirstMLS::UpdateReward(int, const std::vector<GameRewardData>& rewards) {
  ShowPremiumPreview(*_AvatarFrameUI, rewards);
}

void BP_UI_PrizeFirstMLS::ClickInfo() {
  if (_IsUnlock) return;
  BattlePassUICenter::Open<BP_Popup_DovezPassLives>({false, {}});
}

}  // namespace boltara::BattlePass
