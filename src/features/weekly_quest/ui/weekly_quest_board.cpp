/*
 * Draws the weekly quest popup and carries stars from a tapped row to the bar. The service holds
 * the points and the collected marks; the widgets keep copies for drawing and ask it again before
 * paying out. A tapped row hands its stars to the collector, which stores them silently and
 * announces the change when the first icon lands. That announcement makes the chest control move
 * the bar and then work out the state of its chests again.
 */
#include "features/weekly_quest/ui/weekly_quest_board.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "contracts/tracking.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "features/clock/time_detector.h"
#include "ui/app.h"
#include "ui/fly/resources_attractor.h"
#include "ui/guards.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara::WeeklyQuest {
namespace {

// Progress closer than this to the target is shown at once.
constexpr float kCloseEnough = 0.01f;

// Gives the share of the bar as a fraction, so half of MaxPoint is 0.5. Both sides are cast
// because integer division would give 0 for anything below MaxPoint. The result is not clamped.
float BarProgress(int point) {
  return static_cast<float>(point) / static_cast<float>(IWeeklyQuestService::MaxPoint);
}

}  // namespace

void WeeklyQuest_UI_QuestItem::SetQuest(const WeeklyQuest_QuestConfig& config) {
  quest = config;
  Refresh();
}

void WeeklyQuest_UI_QuestItem::Refresh() {
  const int progress = _service->GetQuestProgress(quest.type);
  const bool collected = _service->IsCollected(quest.type);
  const bool rewardable = _service->IsQuestRewardable(quest.type);
  imgIcon->SetSprite(quest.sprIcon);
  txtDesc->SetText(quest.description);
  progressBar->SetValue(static_cast<float>(quest.amount), static_cast<float>(progress));
  rewardStar->txtStartCount->SetText(std::to_string(quest.point));
  // Collected and rewardable switch two separate pairs of groups, so one group of each pair is on
  // at a time.
  rewardStar->groupRewarded->SetActive(collected);
  rewardStar->groupNotReward->SetActive(!collected);
  rewardStar->groupRewardable->SetActive(rewardable);
  rewardStar->groupNotRewardable->SetActive(!rewardable);
  // This copy gates OnClick, and a collected quest clears it even if the service still calls the
  // quest rewardable.
  isRewardable = rewardable && !collected;
}

// The row asks the service again: a new week may have begun since it was drawn.
void WeeklyQuest_UI_QuestItem::OnClick() {
  if (!isRewardable) return;
  if (!_service->IsQuestRewardable(quest.type) || _service->IsCollected(quest.type)) {
    // The drawn state was stale, so the row is only redrawn and nothing is paid.
    return Refresh();
  }
  const Node& from = *rewardStar->collectPosition;
  const Vec2 screenPoint = Ref(Canvas::RootOf(from))->ScreenPoint(from.Position());
  starCollector->CollectStar(quest.point, screenPoint);
  // Marked in the same call that stores the stars. The Refresh below then clears isRewardable, so
  // a second tap stops at the first check.
  _service->CollectQuestReward(quest.type);
  Refresh();
}

void WeeklyQuest_UI_StarCollector::Init(IWeeklyQuestService& service, IAudioService* audio) {
  _service = &service;
  _audio = audio;
}

void WeeklyQuest_UI_StarCollector::CollectStar(int starCount, Vec2 screenPosition) {
  // Adding without a notice keeps the bar at its old value while the icons fly. Fly then owes the
  // notice.
  _service->AddPointAmountWithoutNoti(starCount);
  Run(Fly(screenPosition));
}

Task<> WeeklyQuest_UI_StarCollector::Fly(Vec2 screenPosition) {
  // Lives in the coroutine frame, so it is let go when the task ends or is destroyed.
  const InputOff inputOff;
  // The icons may land after this task has ended, so what they touch is shared.
  auto noticed = std::make_shared<bool>(false);
  // A local copy lets the callbacks work without `this`, which may be gone when an icon lands.
  IWeeklyQuestService* service = _service;
  // Sends the notice when the coroutine frame is destroyed, if no icon has done so. Stars already
  // stored are thus announced even when the flight is cut short.
  struct NoticeAnyway {
    std::shared_ptr<bool> noticed;
    IWeeklyQuestService* service;
    ~NoticeAnyway() {
      if (!std::exchange(*noticed, true)) service->NotiPointChange();
    }
  } const noticeAnyway{noticed, service};
  co_await starAttractor->Attractor(kStarsInFlight, screenPosition, kBurstRange,
                                    [noticed, service, audio = _audio, clip = clipStar] {
                                      // The exchange returns the old flag. Of ten icons the first
                                      // reads false and notifies; the other nine read true and
                                      // only play the sound.
                                      if (!std::exchange(*noticed, true))
                                        service->NotiPointChange();
                                      if (audio) audio->PlaySoundUI(clip);
                                    });
}

// Rejects a null or negative config before anything changes, then keeps its own copy, so the
// caller's pointer is not needed afterwards.
void WeeklyQuest_UI_ChestItem::SetChest(const WeeklyQuest_ChestConfig* chest) {
  if (!chest) throw std::invalid_argument("config");
  if (chest->targetPoint < 0) throw std::invalid_argument("Target point cannot be negative");
  config = *chest;
  txtStarCount->SetText(std::to_string(config.targetPoint));
}

void WeeklyQuest_UI_ChestItem::UpdateChestState() {
  const bool collected = _service->IsChestCollected(config.chestId);
  // Collected is tested first and wins over the points. With a target of 20, 19 points give
  // NotRewardable and 20 give Collectable.
  state = collected                                           ? EChestState::Collected
          : _service->GetCurrentPoint() >= config.targetPoint ? EChestState::Collectable
                                                              : EChestState::NotRewardable;
  imgChest->SetSprite(collected ? config.sprCollected : config.sprChest);
  groupCollectable->SetActive(state == EChestState::Collectable);
}

// The claim is recorded and owed in one frame, and then shown.
void WeeklyQuest_UI_ChestItem::OnClick() {
  if (state != EChestState::Collectable) return;
  if (_service->IsChestCollected(config.chestId) ||
      _service->GetCurrentPoint() < config.targetPoint) {
    return UpdateChestState();
  }
  // Recorded before the reward is claimed, so the redraw below already leaves Collectable and a
  // further tap does nothing.
  _service->CollectChest(config.chestId);
  UpdateChestState();
  _rewards->ClaimReward(_rewards->Owe(kTitle, config.rewards, kPlacement));
}

void WeeklyQuest_UI_ChestControl::OnStart() {
  ShowProgress(0);
  _service->RegisterOnPointChange(*this, [this] {
    // Only one tween may write currentProgress, so the running one is stopped first.
    _tween.Cancel();
    _tween = Run(UpdateProgress(false));
  });
  const auto& list = _service->GetChestList();
  // Chests and configs are paired by index. A chest without a config gets null, on which SetChest
  // throws. This must come before Reload, whose chest update reads each config.
  for (size_t i = 0; i < chests.size(); ++i)
    chests[i]->SetChest(i < list.size() ? &list[i] : nullptr);
  Reload();
}

void WeeklyQuest_UI_ChestControl::Reload() {
  _tween.Cancel();
  _tween = Run(UpdateProgress(true));
}

Task<> WeeklyQuest_UI_ChestControl::UpdateProgress(bool atStart) {
  const float target = BarProgress(_service->GetCurrentPoint());
  if (atStart || std::abs(currentProgress - target) < kCloseEnough) {
    ShowProgress(target);
  } else {
    // Each step stores currentProgress, so a tween that replaces a cancelled one starts from where
    // the bar stands.
    co_await tween::Value(*this, currentProgress, target, kTweenSeconds, [this](float progress) {
      ShowProgress(progress);
    }).SetEase(Ease::OutQuad);
    ShowProgress(target);
  }
  // Reached once the bar has arrived, so chests light up after the fill. A cancelled run skips it
  // and leaves it to its successor.
  UpdateChests();
}

void WeeklyQuest_UI_ChestControl::ShowProgress(float progress) {
  currentProgress = progress;
  imgFill->SetFillAmount(progress);
  // Rounds because the fraction is a float: a product of 28.9999 shows as 29, where a plain cast
  // would show 28.
  txtPoint->SetText(
      std::to_string(static_cast<int>(std::lround(progress * IWeeklyQuestService::MaxPoint))));
}

void WeeklyQuest_UI_ChestControl::UpdateChests() {
  for (const Ref<WeeklyQuest_UI_ChestItem>& chest : chests) chest->UpdateChestState();
}

void PopupWeeklyQuest::OnAwake() {
  btnInfo->RegisterOnClick(*this, [] { App::OpenPopup<PopupWeeklyQuest_Tutorial>(); });
  TimeDetector::NewWeek().Subscribe(*this, [this] { Rebuild(); });
}

void PopupWeeklyQuest::StartEnter() {
  Popup::StartEnter();
  BuildRows();
}

void PopupWeeklyQuest::EndEnter() {
  Popup::EndEnter();
  if (auto* tracking = IWeeklyQuestTracking::TryGet()) tracking->TrackEventOpenPopup();
  IWeeklyQuestTutorialService& tutorial = IWeeklyQuestTutorialService::Service();
  if (!tutorial.IsFirstTimeShowPopup()) return;
  // Set before the tutorial opens, so the next entry does not open it again.
  tutorial.SetShowedFirstTimePopup();
  App::OpenPopup<PopupWeeklyQuest_Tutorial>();
}

void PopupWeeklyQuest::Rebuild() {
  BuildRows();
  chestControl->Reload();
}

void PopupWeeklyQuest::BuildRows() {
  const bool completed = _service->IsCompletedAllQuest();
  groupCompletedAllQuest->SetActive(completed);
  groupNotCompletedQuest->SetActive(!completed);
  // The old rows stay until the end of the frame, out of the layout.
  for (Node* row : questContainer->Children()) {
    row->SetActive(false);
    row->Destroy();
  }
  if (completed) return;
  for (const WeeklyQuest_QuestConfig& quest : _service->GetQuestList()) {
    // The row needs its collector before it can be tapped, and its service before SetQuest, which
    // refreshes at once.
    auto& row = *Mount(*questContainer, QuestRow(quest.type)).Get<WeeklyQuest_UI_QuestItem>();
    row.starCollector = starCollector.Get();
    row.SetQuest(quest);
  }
}

}  // namespace boltara::WeeklyQuest
