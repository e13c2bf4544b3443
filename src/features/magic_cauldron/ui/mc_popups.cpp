#include "features/magic_cauldron/ui/mc_popups.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/magic_cauldron/ui/mc_popup.h"
#include "features/rewards/game_reward_config.h"
#include "framework/helpers/time_helpers.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/ui_helpers.h"

namespace boltara::MagicCauldron {
namespace {

constexpr double kAfterEffect = 0.1;

Task<> PopIn(Ref<Node> node, bool in) {
  node->SetActive(true);
  co_await tween::Scale(*node, in ? 1.0f : 0.0f, MagicCauldronPopupEnd::kStepSeconds)
      .SetEase(in ? Ease::OutBack : Ease::InBack);
  if (!in) node->SetActive(false);
}

void SetRewardIcon(Image& icon, const GameRewardData& reward) {
  icon.SetSprite(GameRewardExtension::ConvertToRewardItemConfig(reward.type).icon);
}

}  // namespace

void MagicCauldronPopupStart::OnAwake() {
  btnClose->RegisterOnClick(*this, [this] { Close(); });
  btnPlay->RegisterOnClick(*this, [this] { Close(); });
}

// However the popup goes, the run starts.
void MagicCauldronPopupStart::EndExit() {
  Popup::EndExit();
  _service->StartEvent();
}

void MagicCauldronPopupEnd::OnAwake() {
  btnCollect->RegisterOnClick(*this, [this] { RunDetached(Collect()); });
}

void MagicCauldronPopupEnd::StartEnter() {
  PopupT::StartEnter();
  // What pops in later keeps its room from the start, so that the dialog does not grow under it.
  for (const Ref<Node>& node : {txt1, jam, reward, txt2}) node->SetLocalScale(0);
  txtCongratulation->SetActive(false);
  sfx->SetActive(false);
  btnCollect->GetNode().SetActive(false);
  btnCollect->GetNode().SetLocalScale(0);
  txtJam->SetText(fmt::format("x{}", PopupData().leftover));
  const GameRewardData endReward = _service->EndReward();
  SetRewardIcon(*rewardIcon, endReward);
  txtReward->SetText(endReward.GetAmount());
}

void MagicCauldronPopupEnd::EndEnter() {
  PopupT::EndEnter();
  Run(Reveal());
}

Task<> MagicCauldronPopupEnd::Reveal() {
  sfx->SetActive(true);
  txtCongratulation->SetActive(true);
  co_await Delay(kAfterEffect);
  co_await PopIn(txt1, true);
  co_await PopIn(jam, true);
  co_await PopIn(txt2, true);
  co_await PopIn(jam, false);
  co_await PopIn(reward, true);
  co_await PopIn(Ref<Node>(btnCollect->GetNode()), true);
}

// The jam was traded for the reward when the run ended; here it is paid, once.
Task<> MagicCauldronPopupEnd::Collect() {
  if (_collected) co_return;
  _collected = true;
  const Vec3 at = rewardIcon->GetNode().Position();
  const Task<> fly = _rewards->ClaimRewardFlyUp(PopupData().owed, {at.x, at.y});
  co_await Exit();
  co_await fly;
}

void MagicCauldronPopupLastChance::OnAwake() {
  btnQuit->RegisterOnClick(*this, [this] { RunDetached(Quit()); });
  btnContinue->RegisterOnClick(*this, [this] { Close(); });
}

Task<> MagicCauldronPopupLastChance::Quit() {
  co_await Exit();
  if (auto* puzzle = IPopupContainer::Service().GetPopup<MagicCauldronPopup>()) puzzle->Close();
}

void UIMagicCauldronStageInfo::SetData(int stage, const GameRewardData& reward) {
  if (line) line->SetActive(true);
  if (txtStage) txtStage->SetText(std::to_string(stage));
  if (rewardImg) SetRewardIcon(*rewardImg, reward);
  if (txtReward) txtReward->SetText(reward.GetAmount());
  if (txtName) txtName->SetText(fmt::format("Recipe {}", stage));
}

void UIMagicCauldronStageInfo::Refresh(bool unlocked, bool claimed) {
  lockIcon->SetActive(!unlocked);
  tickIcon->SetActive(claimed);
  backgroundClaim->SetActive(claimed);
  if (rewardImg) rewardImg->GetNode().SetActive(!claimed);
  if (btnChest) btnChest->GetNode().SetActive(!claimed);
  for (const Ref<Node>& light : currentStageLight) light->SetActive(unlocked && !claimed);
  if (!txtState) return;
  const char* state = claimed ? "Done!" : unlocked ? "Cooking now" : "Locked";
  txtState->SetText(_recipe.empty() ? std::string(state) : fmt::format("{}<br>{}", _recipe, state));
}

void MagicCauldronPopupStage::OnAwake() {
  stageChest->btnChest->RegisterOnClick(*this, [this] {
    Node& button = stageChest->btnChest->GetNode();
    _tooltip->ShowTooltipRewardsInfo(GameHelper::GetPosUI(button, 0, 0.5f),
                                     GameHelper::GetPosUI(button, 0, -0.5f),
                                     _service->ChestRewards(), &button);
  });
}

void MagicCauldronPopupStage::StartEnter() {
  Popup::StartEnter();
  stageCount = _service->MaxConfigStage();
  for (int s = 0; s < static_cast<int>(stageInfo.size()); ++s) {
    stageInfo[s]->GetNode().SetActive(s < stageCount);
    if (s >= stageCount) continue;
    stageInfo[s]->SetData(s + 1, _service->GetStageReward(s));
    stageInfo[s]->SetRecipe(fmt::format("{} jams", _service->GetStageColorCount(s)));
  }
  stageChest->SetRecipe(stageCount == 1 ? "After 1 recipe"
                                        : fmt::format("After {} recipes", stageCount));
  // The list climbs from the first stage at the bottom to the chest at the top.
  for (int s = 0; s < stageCount && s < static_cast<int>(stageInfo.size()); ++s)
    stageInfo[s]->GetNode().SetAsFirstSibling();
  stageChest->GetNode().SetAsFirstSibling();
  Refresh();
}

void MagicCauldronPopupStage::Refresh() {
  const int p = _service->PlayerStage();
  for (int i = 0; i < stageCount && i < static_cast<int>(stageInfo.size()); ++i)
    stageInfo[i]->Refresh(p >= i, i < p);
  stageChest->Refresh(p >= stageCount - 1, stageCount - 1 < p);
  // A list of one stage has nowhere to scroll.
  const float position = stageCount > 1 ? static_cast<float>(std::min(p, stageCount - 1)) /
                                              static_cast<float>(stageCount - 1)
                                        : 0;
  scrollRect->SetNormalizedPosition(kAxisY, position);
}

bool MagicCauldronPopupShower::CanShow() const {
  return _service->IsNotConfirmedCompleted() && _service->IsEventStarted() && !_service->IsActive();
}

void MagicCauldronScreens::ShowPuzzle() { App::OpenPopup<MagicCauldronPopup>(); }
void MagicCauldronScreens::ShowStart() { App::OpenPopup<MagicCauldronPopupStart>(); }
void MagicCauldronScreens::ShowEnd(MagicCauldronEndData data) {
  App::OpenPopup<MagicCauldronPopupEnd>(data);
}
void MagicCauldronScreens::ShowInfo() { App::OpenPopup<MagicCauldronPopupInfo>(); }
void MagicCauldronScreens::ShowStages() { App::OpenPopup<MagicCauldronPopupStage>(); }

}  // namespace boltara::MagicCauldron
