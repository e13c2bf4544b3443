/*
 * Draws the duck race from IDRService and replays what changed since the last showing. StartEnter
 * fills the lanes, or hides them when no race is running; EndEnter then starts OnCheckRace, which
 * may begin a race, and UpdateRaces, which moves the ducks. A rival's lane keeps the score it
 * shows, and the replay compares that with the service's to choose between a swim and a fail. A
 * claim goes from the player's lane through _OnClaim to OnClaimRwStage, which confirms the race,
 * pays and closes the screen.
 */
#include "features/duck_race/ui/dr_popup_main.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/lives.h"
#include "contracts/profile.h"
#include "contracts/tooltips.h"
#include "contracts/tracking.h"
#include "engine/canvas/layout.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/duck_race/dr_config.h"
#include "features/duck_race/ui/dr_duck.h"
#include "features/duck_race/ui/dr_popups.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "features/profile/ui/change_name_popup.h"
#include "features/rewards/ui/popup_claim_reward.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"
#include "ui/helpers/ui_helpers.h"

namespace boltara::DuckRace {
namespace {

constexpr double kBeforeInfo = 0.2;
constexpr double kBetweenRivals = 0.3;
constexpr double kWhileRunning = 2;
constexpr float kCrownSeconds = 0.5f;

IDRService& Service() { return IDRService::Service(); }

float Share(int score) {
  const int require = Service().ScoreRqStage();
  // A score of 3 against a target of 10 gives 0.3; the casts keep it from being cut to 0, and a
  // target of 0 gives 0 instead of a division by zero.
  return require > 0 ? static_cast<float>(score) / static_cast<float>(require) : 0;
}

void ShowRewards(Node& anchor, Vec2 top, Vec2 bottom) {
  if (auto* tips = IToolTipService::TryGet()) {
    tips->ShowTooltipRewardsInfo(GameHelper::GetPosUI(anchor, top.x, top.y),
                                 GameHelper::GetPosUI(anchor, bottom.x, bottom.y),
                                 Service().CurrentStageCfg().rewards);
  }
}

// Stages count from 1 and the list from 0, so stage 2 shows chests[1] and hides the rest; a stage
// beyond the list hides them all.
void ShowChests(const std::vector<Ref<Node>>& chests) {
  for (size_t i = 0; i < chests.size(); ++i)
    chests[i]->SetActive(Service().CurrentStage() == static_cast<int>(i) + 1);
}

}  // namespace

void DR_Racer::OnStart() {
  _BtnRankTop1->RegisterOnClick(*this, [this] { ClickRank(); });
}

void DR_Racer::LoadRace(const std::string& pName, bool pIsTop1, int pScore) {
  _Score = pScore;
  _TxtName->SetText(pName);
  _BtnRankTop1->GetNode().SetActive(pIsTop1);
  _Duck->SetStateDuck(pScore, Share(pScore));
}

void DR_Racer::MoveRace(int pScore) {
  _Score = pScore;
  _Duck->MoveDuck(pScore, Share(pScore));
}

Task<> DR_Racer::DuckFail() { co_await _Duck->DuckFail(); }

void DR_Racer::ResetRace() { _Duck->ResetStateDuck(); }

void DR_Racer::LoadProfile(int pIdAvatar, int pIdFrame) {
  _AvatarFrameUI->SetProfile(pIdAvatar, pIdFrame);
}

void DR_Racer::OnCheckTop(bool pIsTop) {
  Node& crown = _BtnRankTop1->GetNode();
  // The pop-in is for a crown newly gained; a leader who keeps it, or a lane without it, just has
  // its state set.
  if (!pIsTop || crown.IsActiveSelf()) {
    crown.SetActive(pIsTop);
    return;
  }
  crown.SetActive(true);
  tween::Kill(crown);
  tween::Scale(crown, 1, kCrownSeconds).From(0.0f).SetEase(Ease::OutBack);
}

void DR_Racer::ClickRank() {
  if (Service().IsStageConfirmed()) return;
  ShowRewards(_BtnRankTop1->GetNode(), {-0.5f, 0.8f}, {-0.5f, -0.8f});
}

void DR_RacerMe::OnStart() {
  DR_Racer::OnStart();
  _BtnClaim->RegisterOnClick(*this, [this] { ClaimChest(); });
  _BtnName->RegisterOnClick(*this, [this] { ChangeName(); });
  _BtnDuck->RegisterOnClick(*this, [this] { GoGame(); });
  if (IProfileService* profile = IProfileService::TryGet()) {
    profile->RegisterChangeName(*this, [this, profile] { _TxtName->SetText(profile->Name()); });
    const auto onLooks = [this, profile] { LoadProfile(profile->IdAvatar(), profile->IdFrame()); };
    profile->RegisterChangeAvatar(*this, onLooks);
    profile->RegisterChangeFrame(*this, onLooks);
  }
}

void DR_RacerMe::ClaimChest() {
  if (_OnClaim) _OnClaim();
  // Hidden once the claim is handed on, so that a second tap cannot claim the race again.
  DisableButtonClaim();
}

void DR_RacerMe::DisableButtonClaim() { _BtnClaim->GetNode().SetActive(false); }

void DR_RacerMe::ActiveButtonClaim(bool pIsActive) {
  Node& claim = _BtnClaim->GetNode();
  claim.SetActive(pIsActive);
  if (!pIsActive) return;
  // The pulse loops forever, so a repeat call first ends the old loop and goes back to scale 1;
  // otherwise the new one could start from a size in mid-pulse.
  tween::Kill(claim);
  claim.SetLocalScale(1);
  tween::Scale(claim, 1.08f, 0.6f).SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, Loop::Yoyo);
}

// Runs at the end of the replay: CreateRaceStage hides the claim button, and this brings it back
// for a race that is won and not yet confirmed.
void DR_RacerMe::OnCheckState() {
  ActiveButtonClaim(Service().IsPWin() && !Service().IsStageConfirmed());
  UpdateChests();
}

void DR_RacerMe::UpdateChests() { ShowChests(_Chests); }

void DR_RacerMe::ChangeName() { App::OpenPopup<ChangeName_Popup>(); }

void DR_RacerMe::GoGame() {
  if (Service().IsEndStage()) return;
  auto* tips = IToolTipService::TryGet();
  if (!tips) return;
  Node& duck = _BtnDuck->GetNode();
  const auto play = [] {
    App::PopupContainer().HideAll();
    App::Play();
  };
  // Lives are checked when the button is tapped, not when the tooltip opens; with too few, play is
  // handed to the refill offer. The callback holds its own copy of play, since GoGame has returned
  // by then.
  tips->ShowTooltipGo(GameHelper::GetPosUI(duck, 0, 1), GameHelper::GetPosUI(duck, 0, -1),
                      "Play Now", [play] {
                        ILiveService& lives = ILiveService::Service();
                        if (lives.IsEnoughLive()) {
                          play();
                        } else {
                          lives.ShowPopupOfferRefill(play, {});
                        }
                      });
}

void DR_Popup_Main::OnAwake() {
  _BtnInfo->RegisterOnClick(*this, [] { App::OpenPopup<DR_Popup_Info>(); });
  _BtnChest->RegisterOnClick(*this,
                             [this] { ShowRewards(_BtnChest->GetNode(), {0, 0.5f}, {0, -0.5f}); });
}

void DR_Popup_Main::StartEnter() {
  Popup::StartEnter();
  _ConfettiWin->SetActive(false);
  InitRaces();
}

void DR_Popup_Main::EndEnter() {
  Popup::EndEnter();
  // Neither task is awaited, so the replay does not wait for the explanation, the bonus or the
  // search to be over.
  Run(OnCheckRace());
  Run(UpdateRaces());
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventOpenPopup(DRConsts::DREventName);
}

void DR_Popup_Main::EndExit() {
  Popup::EndExit();
  // A race is confirmed by a claim or, if lost, by UpdateRaces, so leaving the screen after either
  // leads to the start of the next one.
  if (_Service->IsStageConfirmed()) App::OpenPopup<DR_Popup_Start>();
}

void DR_Popup_Main::InitRaces() {
  if (_Service->Bots().empty() || _Service->IsStageConfirmed()) {
    DisableAllRaces();
  } else {
    CreateRaceStage();
  }
}

void DR_Popup_Main::DisableAllRaces() {
  for (const auto& lane : _Bots) {
    lane->ResetRace();
    lane->GetNode().SetActive(false);
  }
  _Me->GetNode().SetActive(false);
  _Me->ResetRace();
  _TxtRace->SetText(fmt::format("Duck Race {}", _Service->NextStage()));
  _TxtMission->SetText(DR_Popup_Searching::kText);
  _BtnChest->GetNode().SetActive(false);
}

// Runs on opening with a race under way, and also from the search popup's callback, so it must
// show again what DisableAllRaces hid.
void DR_Popup_Main::CreateRaceStage() {
  _TxtRace->SetText(fmt::format("Duck Race {}", _Service->CurrentStage()));
  UpdateMissionState();
  UpdateChests();
  _BtnChest->GetNode().SetActive(true);
  const int stage = _Service->CurrentStage();
  // Stages past the last entry reuse it: with three sizes, stage 5 takes sizes[2]. An empty list
  // is tested first because size() - 1 would wrap around; its 0 makes setHeight leave the lanes as
  // built.
  const float height =
      sizes.empty() ? 0 : sizes[std::clamp<size_t>(stage - 1, 0, sizes.size() - 1)];
  const auto setHeight = [height](Node& lane) {
    if (height <= 0) return;
    if (auto* element = lane.Get<LayoutElement>()) element->preferred.y = height;
    RectTransform& rect = lane.UiRect();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
  };
  // Either the index of the leading bot or a value that ItMe recognises as the player.
  const int top = _Service->GetUserTop();
  _Me->GetNode().SetActive(true);
  _Me->LoadRace(_Service->GetNameUser(), IDRService::ItMe(top), _Service->ScoreClaim());
  if (IProfileService* profile = IProfileService::TryGet())
    _Me->LoadProfile(profile->IdAvatar(), profile->IdFrame());
  setHeight(_Me->GetNode());
  // The lane's chest is the header's from the first frame, not once the replay is over.
  _Me->UpdateChests();
  _Me->_OnClaim = [this] { OnClaimRwStage(); };
  _Me->DisableButtonClaim();
  const auto& bots = _Service->Bots();
  // Goes by lanes, not bots: with 3 bots and 4 lanes the last lane is hidden, and bots beyond the
  // lanes are not drawn.
  for (size_t i = 0; i < _Bots.size(); ++i) {
    DR_RacerPlayer& lane = *_Bots[i];
    const bool shown = i < bots.size();
    lane.GetNode().SetActive(shown);
    if (!shown) continue;
    lane.LoadRace(bots[i].name, top == static_cast<int>(i),
                  _Service->GetScoreBot(static_cast<int>(i)));
    setHeight(lane.GetNode());
    lane.LoadProfile(bots[i].idAvatar, bots[i].idFrame);
  }
  Layout::Rebuild(GetNode());
}

void DR_Popup_Main::UpdateMissionState() {
  const int left = _Service->ScoreRqStage() - _Service->Score();
  // A loss is tested first, so a lost race cannot show the claim text whatever its score.
  if (_Service->IsLoseStage()) {
    _TxtMission->SetText("Race failed! Better luck next time!");
  } else if (left <= 0) {
    _TxtMission->SetText("Race completed! Claim your reward to start the next race!");
  } else {
    _TxtMission->SetText(
        fmt::format("Beat <color=#FDF53D>{} consecutive levels</color> on your "
                    "first try before others to complete the mission!",
                    _Service->ScoreRqStage()));
  }
}

void DR_Popup_Main::UpdateChests() { ShowChests(_Chests); }

// The first steps of a run, each once, and then a race when none is running.
Task<> DR_Popup_Main::OnCheckRace() {
  IPopupContainer& popups = App::PopupContainer();
  if (_Service->IsStartEvent()) _Service->OnPassStartEvent();
  if (_Service->IsTutorial()) {
    _Service->OnPassTutorial();
    co_await Delay(kBeforeInfo);
    if (Ref<DR_Popup_Info> info = co_await popups.Push<DR_Popup_Info>())
      co_await info->WaitForClose();
  }
  if (_Service->IsGetStartBonus()) {
    _Service->OnReceiveStartBonus();
    if (_Service->IsScriptLives()) {
      _Rewards->ClaimReward(DRConsts::DRStartBonusTitle,
                            {GameRewardData{.type = ERewardType::INFINITY_LIVE,
                                            .amount = DRConsts::DRStartBonusLives}},
                            DRConsts::DRPlacement);
      co_await WaitWhile([&popups] { return popups.GetPopup<PopupClaimReward>() != nullptr; });
    }
  }
  if (_Service->Bots().empty() || _Service->IsStageConfirmed()) {
    // The race starts before the search popup opens. That popup merely waits and closes, and its
    // callback then draws the lanes of the race already started.
    _Service->StartRaceStage(_Service->NextStage());
    // The race screen may be gone by the time the search is over.
    const Ref<DR_Popup_Main> self(*this);
    co_await popups.Push<DR_Popup_Searching>([self] {
      if (self) self->CreateRaceStage();
    });
  }
}

// Touch is off for the whole replay, and comes back however it ends.
Task<> DR_Popup_Main::UpdateRaces() {
  if (_Service->Bots().empty()) co_return;
  // Read before it is claimed; its sign later decides the player's lane: above 0 swims on, below 0
  // fails, and 0 leaves the duck where it is.
  const int cache = _Service->ScorePopupCache();
  _Service->ClaimScorePopupCache();
  _Service->ClaimScoreBotsCache();
  if (_Service->IsLoseStage()) _Service->OnConfirmStage();
  const TouchOff touchOff;
  bool wait = false, userWin = false, updateTop = false;
  const int top = _Service->GetUserTop();
  const int count = static_cast<int>(std::min(_Service->Bots().size(), _Bots.size()));
  if (_Service->IsEndStage()) UpdateTops(top);
  const auto note = [&wait, &updateTop](LaneMoved moved) {
    wait = wait || moved.wait;
    updateTop = updateTop || moved.updateTop;
  };
  if (top >= 0 && top < count) note(co_await UpdateRival(top));
  for (int i = 0; i < count; ++i) {
    if (i != top) note(co_await UpdateRival(i));
  }
  if (cache > 0) {
    _Me->MoveRace(_Service->ScoreClaim());
    wait = updateTop = true;
    // Set on a gain just replayed, so opening a won race again with nothing new sets off no
    // confetti.
    userWin = _Service->IsPWin();
  } else if (cache < 0) {
    // The fail is awaited to its end; then the duck swims to the score that is left, if it is
    // above 0.
    co_await _Me->DuckFail();
    if (_Service->ScoreClaim() > 0) {
      _Me->MoveRace(_Service->ScoreClaim());
      wait = true;
    }
    updateTop = true;
  }
  // MoveRace does not wait for its duck, so this one pause covers the whole field before the
  // confetti and the claim button appear.
  if (wait) co_await Delay(kWhileRunning);
  if (updateTop && !_Service->IsEndStage()) UpdateTops(top);
  if (userWin) _ConfettiWin->SetActive(true);
  _Me->OnCheckState();
  UpdateMissionState();
}

Task<DR_Popup_Main::LaneMoved> DR_Popup_Main::UpdateRival(int index) {
  DR_RacerPlayer& lane = *_Bots[index];
  const int shown = lane.Score();
  const int score = _Service->GetScoreBot(index);
  LaneMoved moved;
  if (shown < score) {
    lane.MoveRace(score);
    co_await Delay(kBetweenRivals);
    moved = {.wait = true, .updateTop = true};
  } else if (score < shown) {
    co_await lane.DuckFail();
    if (score >= 1) lane.MoveRace(score);
    moved = {.wait = score >= 1, .updateTop = true};
  }
  co_return moved;
}

// Every lane in use is told, so the old leader loses the crown in the same pass that gives it to
// the new one.
void DR_Popup_Main::UpdateTops(int top) {
  const int count = static_cast<int>(std::min(_Service->Bots().size(), _Bots.size()));
  for (int i = 0; i < count; ++i) _Bots[i]->OnCheckTop(top == i);
  _Me->OnCheckTop(IDRService::ItMe(top));
}

// The race is confirmed in the frame that owes its reward, so a kill before Collect pays it at the
// next start rather than losing it.
void DR_Popup_Main::OnClaimRwStage() {
  // Rewards and stage are copied before OnConfirmStage, so payment and tracking refer to the race
  // just won whatever confirming changes in the service.
  const std::vector<GameRewardData> rewards = _Service->CurrentStageCfg().rewards;
  const int stage = _Service->CurrentStage();
  _Service->OnConfirmStage();
  _BtnChest->GetNode().SetActive(false);
  _Rewards->ClaimReward(_Rewards->Owe(DRConsts::DRClaimTitle, rewards, DRConsts::DRPlacement));
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventClaimReward(DRConsts::DREventName, fmt::format("{}", stage));
  Run(CloseAfterClaim());
}

Task<> DR_Popup_Main::CloseAfterClaim() {
  IPopupContainer& popups = App::PopupContainer();
  co_await WaitWhile([&popups] { return popups.GetPopup<PopupClaimReward>() != nullptr; });
  Close();
}

}  // namespace boltara::DuckRace
