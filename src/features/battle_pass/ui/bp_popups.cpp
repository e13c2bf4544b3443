#include "features/battle_pass/ui/bp_popups.h"

#include "contracts/audio.h"
#include "contracts/game_rewards.h"
#include "contracts/profile.h"
#include "contracts/vibration.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/tween/node_tweens.h"
#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/ui/bp_popup_main.h"
#include "features/battle_pass/ui/bp_prize.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "ui/buttons/v_button.h"

namespace boltara::BattlePass {
namespace {

constexpr double kSecondsBetweenItems = 0.3;
constexpr float kJumpPower = 100;
constexpr float kFlySeconds = 1.5f;
constexpr float kFadeInSeconds = 0.5f;

const std::vector<GameRewardData>& StepZeroPremium() {
  static const std::vector<GameRewardData> none;
  const auto& steps = IBattlePassService::Service().GetMileStones();
  return steps.empty() ? none : steps.front().premiumReward;
}

bool IsFrame(ERewardType type) {
  return type == ERewardType::FRAME || type == ERewardType::INFINITY_FRAME;
}
bool IsAvatar(ERewardType type) {
  return type == ERewardType::AVATAR || type == ERewardType::INFINITY_AVATAR;
}

}  // namespace

void BP_Popup_Start::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { Close(); });
}

void BP_Popup_Start::EndExit() {
  Popup::EndExit();
  BattlePassUICenter::Open<BP_Popup_Main>();
}

void BP_Popup_Vip::StartEnter() {
  Popup::StartEnter();
  UpdateRewards();
}

void BP_Popup_Vip::UpdateRewards() {
  ShowPremiumPreview(*avatarFrameUI, StepZeroPremium());
  Run(HideItemsNextFrame());
}

Task<> BP_Popup_Vip::HideItemsNextFrame() {
  co_await NextFrame();
  for (const Ref<Node>& item : rewardObjects) item->SetActive(false);
  confetti->SetActive(false);
}

void BP_Popup_Vip::EndEnter() {
  Popup::EndEnter();
  ShowRewardsPremium();
}

void BP_Popup_Vip::ShowRewardsPremium() { Run(FlyIn()); }

Task<> BP_Popup_Vip::FlyIn() {
  for (size_t i = 0; i < rewardObjects.size(); ++i) {
    PlayEventSound(&IAudioService::PlaySoundPropShow);
    if (auto* vibration = Services::TryGet<IVibrationService>()) vibration->PlayVibrationClick();
    const float offset = static_cast<float>(i) - 1;
    DTAnimReward(*rewardObjects[i], {kItemSpacing * offset, 0}, kItemTilt * offset);
    co_await Delay(kSecondsBetweenItems);
  }
  confetti->SetActive(true);
}

void BP_Popup_Vip::DTAnimReward(Node& item, Vec2 end, float angle) {
  CanvasGroup& group = *item.Get<CanvasGroup>();
  group.alpha = 0;
  item.SetLocalScale(0);
  item.SetLocalRotation(Euler({0, 0, angle}));
  item.SetLocalPosition({0, 0, 0});
  item.SetActive(true);
  Sequence(item)
      .Append(tween::LocalJump(item, {end, 0}, kJumpPower, 1, kFlySeconds).SetEase(Ease::OutBack))
      .Join(tween::Fade(group, 1, kFadeInSeconds))
      .Join(tween::Scale(item, 1, kFlySeconds).SetEase(Ease::OutBack))
      .Join(tween::LocalAngles(item, {0, 0, 0}, kFlySeconds).SetEase(Ease::OutBack));
}

void BP_Popup_Vip::StartExit() {
  Popup::StartExit();
  CollectRewards();
}

// The claim and what it pays are saved in this one frame. A lent avatar or frame lasts as long as
// the season.
void BP_Popup_Vip::CollectRewards() {
  IBattlePassService& pass = IBattlePassService::Service();
  pass.OnClaimReward(0, true);
  const Vec2 from(rewardObjects.front()->Position());
  auto* profile = IProfileService::TryGet();
  for (GameRewardData reward : StepZeroPremium()) {
    if (reward.type == ERewardType::INFINITY_FRAME || reward.type == ERewardType::INFINITY_AVATAR)
      reward.value_1 = pass.GetTimeRemain();
    IGameRewardService::Service().CollectRewardData(reward, from,
                                                    BattlePassConst::BattlePassEventName);
    if (!profile) continue;
    if (IsFrame(reward.type)) profile->SetFrame(reward.amount);
    if (IsAvatar(reward.type)) profile->SetAvatar(reward.amount);
  }
}

void BP_Popup_WarningLose::OnAwake() {
  btnQuit->RegisterOnClick(*this, &BP_Popup_WarningLose::OnContinue);
  btnReplay->RegisterOnClick(*this, &BP_Popup_WarningLose::OnContinue);
}

// A warning shown again starts undecided.
void BP_Popup_WarningLose::StartEnter() {
  PopupT::StartEnter();
  _isContinue = false;
  groupReplay->SetActive(PopupData().type == ELosePopupType::Replay);
  groupQuit->SetActive(PopupData().type == ELosePopupType::Quit);
}

void BP_Popup_WarningLose::OnContinue() {
  _isContinue = true;
  Close();
}

void BP_Popup_WarningLose::EndExit() {
  PopupT::EndExit();
  if (_isContinue) Call(PopupData().onContinue);
}

}  // namespace boltara::BattlePass
