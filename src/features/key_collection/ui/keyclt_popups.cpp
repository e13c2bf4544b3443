/*
 * Runs the event's popups: the introduction, the scrolling track of steps, and the end of a run.
 * The start popup's data picks its role, true to lead on to the track and false to offer play, and
 * opening it marks the start as seen. The track works on a copy of the steps taken at each
 * opening, listed in reverse so that the last step is on top.
 */
#include "features/key_collection/ui/keyclt_popups.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/lives.h"
#include "contracts/tracking.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "features/key_collection/keyclt_config.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"

namespace boltara::KeyCollection {
namespace {

IKeyCLTService& Service() { return IKeyCLTService::Service(); }

void StartLevel() {
  App::PopupContainer().HideAll();
  App::Play();
}

}  // namespace

bool KeyCLTPopupShower::CanShow() const {
  // Unlike Service(), TryGet lets the queue ask while no service is registered.
  const IKeyCLTService* service = IKeyCLTService::TryGet();
  return service && service->IsActive() && service->IsStartEvent();
}

void KeyCLTPopupShower::Show() {
  if (Service().IsStartEvent()) return App::OpenPopup<KeyCLT_Popup_Start>(true);
  App::OpenPopup<KeyCLT_Popup_Main>();
}

void KeyCLT_Popup_Start::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { RunDetached(Continue()); });
  _BtnPlay->RegisterOnClick(*this, &KeyCLT_Popup_Start::PlayGame);
}

void KeyCLT_Popup_Start::StartEnter() {
  PopupT::StartEnter();
  InitPopup();
}

void KeyCLT_Popup_Start::InitPopup() {
  IKeyCLTService& service = Service();
  // Clears the start state as soon as the popup enters, so neither the shower nor the home button
  // brings the introduction up again for this run.
  if (service.IsStartEvent()) service.OnPassStartEvent();
  _BtnContinue->GetNode().SetActive(PopupData());
  _BtnPlay->GetNode().SetActive(!PopupData());
  const std::optional<KeyCLTMileStone> step = service.MileStoneAt(service.GetLevelCurrent());
  _ProgressBarLv->InitProgressBar(step);
  // No step is left once the track is complete, so the text announces the end instead of a number
  // of keys.
  if (!step || step->score <= 0) {
    return _TxtDes->SetText("The Key Collection is over. Stay tuned for the next event!");
  }
  _TxtDes->SetText(fmt::format(
      "Collect <color=#C10400>{}</color> Keys to win the reward!\nComplete all steps to win the "
      "Grand Prize!",
      step->score));
}

Task<> KeyCLT_Popup_Start::Continue() {
  // The track opens only after this popup has finished leaving.
  co_await Exit();
  App::OpenPopup<KeyCLT_Popup_Main>();
}

void KeyCLT_Popup_Start::PlayGame() {
  ILiveService& lives = ILiveService::Service();
  if (lives.IsEnoughLive()) return StartLevel();
  // StartLevel is handed over to run later, so the level does not start here without a life.
  lives.ShowPopupOfferRefill(StartLevel, {});
}

void KeyCLTItem::OnCreate() {
  _BtnInfo->RegisterOnClick(*this, [this] { ClickInfo(); });
}

void KeyCLTItem::SetData(const KeyCLTMileStone& step) {
  _Config = step;
  // Zero is the step being filled, negative is done, positive is locked. With 3 steps reached,
  // step 3 gives -1, step 4 gives 0 and step 5 gives 1.
  const int d = step.level - Service().GetLevelCurrent() - 1;
  for (const Ref<Text>& text : _TxtLevels) text->SetText(fmt::format("{}", step.level));
  const bool grand = IsGrandPrize(step);
  const bool several = step.rewards.size() > 1;
  _IWTNPassLevel->SetActive(d > 0);
  _IMForcusLevel->SetActive(d == 0);
  _OBCardForcus->SetActive(d == 0);
  _IWTPassLevel->SetActive(d < 0);
  _OBFinished->SetActive(d < 0);
  _OBCardNForcus->SetActive(d != 0);
  _OBLock->SetActive(d > 0);
  _OBProcessBar->SetActive(step.level != 1);
  _OBChest->SetActive(d >= 0 && !grand && several);
  _RewardRd->GetNode().SetActive(d >= 0 && !grand && !several);
  _OBGrandPrize->SetActive(d >= 0 && grand);
  if (step.rewards.empty()) return;
  _RewardRd->SetData(step.rewards.front());
  _RewardGrandPrize->SetData(step.rewards.front());
}

void KeyCLTItem::ClickInfo() {
  // A finished step shows its check mark instead of a reward, so there is nothing to explain.
  if (_OBFinished->IsActiveSelf()) return;
  ShowStepTooltip(_BtnInfo->GetNode(), _Config);
}

void KeyCLT_Popup_Main::OnAwake() {
  scroller->source = *this;
  _BtnInfo->RegisterOnClick(*this, &KeyCLT_Popup_Main::InfoBP);
}

void KeyCLT_Popup_Main::StartEnter() {
  Popup::StartEnter();
  // The list asks for its row count and cells from this copy, so it must be filled before
  // ReloadData and the scroll.
  _listData = _Service->GetMileStones();
  scroller->ReloadData();
  ForcusMilestone();
  UpdateProgressLv();
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventOpenPopup(KeyCLTConsts::KeyCLTEventName);
}

RecyclingCell& KeyCLT_Popup_Main::GetCellView(RecyclingList& list, int dataIndex) {
  auto& cell = list.TakeCell<KeyCLTItem>(
      [](Node& node) { Widget<KeyCLTItem>("Cell", KeyCLTItem::Look).ApplyTo(node); });
  cell.GetNode().SetName(fmt::format("Cell {}", dataIndex));
  // Row 0 is the last step: with 25 steps, row 0 reads index 24 and row 24 reads index 0.
  cell.SetData(_listData[_listData.size() - 1 - dataIndex]);
  return cell;
}

void KeyCLT_Popup_Main::ForcusMilestone() {
  int target = _Service->GetLevelCurrent();
  // The first opening goes to the step being filled; later ones go to the highest reached step
  // still unclaimed, if there is one.
  if (!std::exchange(isFirstOpen, false)) {
    target = _Service->GetIndexReward();
    if (target < 0) return;
  }
  ForceScrollToData(0, target);
}

void KeyCLT_Popup_Main::ForceScrollToData(float time, int index) {
  const int length = GetNumberOfCells();
  scroller->StopJumps();
  // Turns a step index into a row: of 25 steps, index 10 scrolls to row 12, a little above its own
  // row 14. Near the top the result goes negative, as 25 - 24 - 3 = -2, and is held at 0.
  scroller->JumpToDataIndex(std::clamp(length - index - kRowsAbove, 0, length), Ease::OutQuad,
                            time);
}

void KeyCLT_Popup_Main::UpdateProgressLv() {
  const int current = _Service->GetLevelCurrent();
  // With every step reached, the index would lie past the end of the list, so the bar gets no
  // step.
  _ProgressBarLv->InitProgressBar(current < GetNumberOfCells() ? std::optional(_listData[current])
                                                               : std::nullopt);
}

void KeyCLT_Popup_Main::InfoBP() { App::OpenPopup<KeyCLT_Popup_Start>(false); }

// The claims are recorded in one frame; the activation check that ends them may start a new run.
void KeyCLT_Popup_End::ConfirmRun() {
  IKeyCLTService& service = Service();
  // Confirming after ClaimAllRw could mark the new run as finished instead of the old one.
  service.ConfirmEventFinished();
  service.ClaimAllRw();
}

std::string KeyCLT_Popup_End::ClaimTitle() const { return KeyCLTConsts::KeyCLTRewardTitle; }
std::string KeyCLT_Popup_End::Placement() const { return KeyCLTConsts::KeyCLTEventName; }

Task<> KeyCLT_Popup_End::PushStart() { co_await Popups().Push<KeyCLT_Popup_Start>(true); }

}  // namespace boltara::KeyCollection
