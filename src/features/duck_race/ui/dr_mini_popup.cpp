/*
 * Drives the mini panel from the race service. When the panel is enabled it sets the race's number
 * and chest, then picks one state: claim, standings or join. Joining starts the next stage and
 * leads to the standings through the searching popup; claiming confirms the stage, pays the reward
 * and leads back to the join offer. The panel keeps no race state of its own, so it must be
 * refreshed after a call that changes the service's stage.
 */
#include "features/duck_race/ui/dr_mini_popup.h"

#include <fmt/core.h>

#include "contracts/game_rewards.h"
#include "contracts/profile.h"
#include "contracts/tooltips.h"
#include "contracts/tracking.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/duck_race/dr_config.h"
#include "features/duck_race/ui/dr_popups.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/ui_helpers.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::DuckRace {
namespace {

IDRService& Service() { return IDRService::Service(); }

}  // namespace

void DR_Rank::SetRank(int rank) {
  // Both nodes are set on each call, since a row is reused for other ranks: rank 3 turns the crown
  // off and the badge on with "3".
  _IWTRankTop1->GetNode().SetActive(rank == 1);
  _IWTRankOther->GetNode().SetActive(rank != 1);
  if (rank != 1) _IWTRankOther->SetText(fmt::format("{}", rank));
}

void DR_RacerMini::LoadRacerState(int pRank, const std::string& pName, const std::string& pScore) {
  _Rank->SetRank(pRank);
  _TxtName->SetText(pName);
  _TxtScore->SetText(pScore);
}

void DR_RacerMini::LoadProfile(int pIdAvatar, int pIdFrame) {
  _AvatarFrameUI->SetProfile(pIdAvatar, pIdFrame);
}

void DR_Mini_Popup::OnStart() {
  _BtnJoinRace->RegisterOnClick(*this, [this] { JoinRace(); });
  _BtnClaimRace->RegisterOnClick(*this, [this] { ClaimRewardRace(); });
  _BtnChestInfo->RegisterOnClick(*this, [this] { ClickChest(); });
}

void DR_Mini_Popup::OnEnable() {
  IDRService* service = IDRService::TryGet();
  // Must come before UpdateRaceStage, which uses the service without asking whether there is one.
  if (!service) return;
  UpdateRaceStage();
  if (!service->IsCanShowMiniPopup()) {
    _ObBar->SetActive(false);
    return;
  }
  // An earlier enable may have switched the bar off.
  _ObBar->SetActive(true);
  // The order matters, as a won race can still have its bots. A first win is left out here, so
  // while unconfirmed it falls through to the standings if there are bots. A confirmed stage fails
  // both tests and gets the join offer.
  if (service->IsPWin() && !service->IsStageConfirmed() && !service->IsFirstWin()) {
    ShowOnly(*_ObRaceFinish);
    UpdateChests();
  } else if (!service->Bots().empty() && !service->IsStageConfirmed()) {
    ShowOnly(*_ObStateRace);
    LoadStateRace();
  } else {
    ShowOnly(*_ObJoinRace);
  }
}

void DR_Mini_Popup::ShowOnly(Node& state) {
  // The states are compared by address, so the argument must be one of these three nodes; with
  // another one the panel would show none.
  for (Node* each : {_ObJoinRace.Get(), _ObStateRace.Get(), _ObRaceFinish.Get()})
    each->SetActive(each == &state);
}

void DR_Mini_Popup::UpdateRaceStage() {
  const IDRService& service = Service();
  // Once a stage is confirmed the panel speaks of the race to come: with stage 2 confirmed and 3
  // next, the title reads "Duck Race 3".
  const int stage = service.IsStageConfirmed() ? service.NextStage() : service.CurrentStage();
  _TxtRace->SetText(fmt::format("Duck Race {}", stage));
  UpdateChests();
}

void DR_Mini_Popup::UpdateChests() {
  const IDRService& service = Service();
  const int stage = service.IsStageConfirmed() ? service.NextStage() : service.CurrentStage();
  // Stages count from 1 and the chests from 0, so stage 2 shows _Chests[1]. A stage beyond the
  // last chest shows none.
  for (size_t i = 0; i < _Chests.size(); ++i)
    _Chests[i]->SetActive(stage == static_cast<int>(i) + 1);
}

void DR_Mini_Popup::LoadStateRace() {
  const IDRService& service = Service();
  // There can be fewer rivals than rows, so a row comes back only when a rival in the ranking
  // claims it.
  for (const auto& row : _Bots) row->GetNode().SetActive(false);
  const int require = service.ScoreRqStage();
  const auto& bots = service.Bots();
  const std::vector<RankPlayer> ranks = service.GetRanksPlayer();
  for (size_t k = 0; k < ranks.size(); ++k) {
    const RankPlayer& entry = ranks[k];
    // The place in the list is the rank, so equal scores still get different ranks.
    const int rank = static_cast<int>(k) + 1;
    const std::string score = fmt::format("{}/{}", entry.score, require);
    DR_RacerMini* row = nullptr;
    if (IDRService::ItMe(entry.id)) {
      row = _Me.Get();
      row->LoadRacerState(rank, service.GetNameUser(), score);
      // Without a profile service the row keeps the portrait it has; name, rank and score are set
      // all the same.
      if (IProfileService* profile = IProfileService::TryGet())
        row->LoadProfile(profile->IdAvatar(), profile->IdFrame());
    } else if (entry.id >= 0 && entry.id < static_cast<int>(_Bots.size())) {
      // The id picks both the row and the rival's data, whatever the rank: rival 2 in first place
      // fills _Bots[2] with rank 1.
      row = _Bots[entry.id].Get();
      row->GetNode().SetActive(true);
      row->LoadRacerState(rank, bots[entry.id].name, score);
      row->LoadProfile(bots[entry.id].idAvatar, bots[entry.id].idFrame);
    }
    // The grid follows the order of the nodes. Going up from 0, a move to k leaves the rows
    // already placed before k where they are.
    if (row) row->GetNode().SetSiblingIndex(static_cast<int>(k));
  }
}

void DR_Mini_Popup::JoinRace() {
  IDRService& service = Service();
  // The race starts before the popup opens, so it doesn't depend on the callback below.
  service.StartRaceStage(service.NextStage());
  if (service.IsStartEvent()) service.OnPassStartEvent();
  // The panel may be gone by the time the callback runs, so the callback holds a reference that it
  // can test instead of a bare this.
  const Ref<DR_Mini_Popup> self(*this);
  App::OpenPopup<DR_Popup_Searching>([self] {
    if (!self) return;
    self->UpdateRaceStage();
    self->ShowOnly(*self->_ObStateRace);
    self->LoadStateRace();
  });
}

// The race is confirmed in the frame that owes its reward, so that it is paid however the claim
// popup ends.
void DR_Mini_Popup::ClaimRewardRace() {
  IDRService& service = Service();
  // Rewards and stage are copied before the stage is confirmed, so that nothing OnConfirmStage
  // changes can alter what is paid and tracked.
  const std::vector<GameRewardData> rewards = service.CurrentStageCfg().rewards;
  const int stage = service.CurrentStage();
  service.OnConfirmStage();
  IGameRewardService::Service().ClaimReward(DRConsts::DRClaimTitle, rewards, DRConsts::DRPlacement);
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventClaimReward(DRConsts::DREventName, fmt::format("{}", stage));
  ShowOnly(*_ObJoinRace);
  // Comes after the confirmation, so that title and chest move on to the next stage along with the
  // join offer.
  UpdateRaceStage();
}

void DR_Mini_Popup::ClickChest() {
  auto* tips = IToolTipService::TryGet();
  if (!tips) return;
  Node& chest = _BtnChestInfo->GetNode();
  // The two points lie on opposite sides of the chest and are worked out at the tap, from where
  // the chest is then.
  tips->ShowTooltipRewardsInfo(GameHelper::GetPosUI(chest, 0, 1),
                               GameHelper::GetPosUI(chest, 0, -1),
                               Service().CurrentStageCfg().rewards);
}

}  // namespace boltara::DuckRace
