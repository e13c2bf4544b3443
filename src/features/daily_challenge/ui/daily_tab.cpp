/*
 * Drives the daily page: the calendar of days, the bar with its chests, the Play button and the
 * glide to the page. OnStart draws the state already shown to the player, holding back days won
 * since. Each arrival on the page then cashes those days in: the last day's mark plays, the bar
 * fills towards the next target, and every chest reached opens in turn. The service owns the
 * counts and the chest index; the widgets keep only what is on screen. Touches stay disabled while
 * a cash-in runs.
 */
#include "features/daily_challenge/ui/daily_tab.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/home_navigation.h"
#include "contracts/scene_flow.h"
#include "contracts/tooltips.h"
#include "contracts/tracking.h"
#include "contracts/vibration.h"
#include "engine/canvas/image.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "features/daily_challenge/daily_challenge_manager.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_fly_up_container.h"
#include "framework/helpers/time_helpers.h"
#include "ui/app.h"
#include "ui/helpers/ui_helpers.h"
#include "ui/theme/palette.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara::DailyChallenge {

namespace {

constexpr const char* kEventName = DailyChallengeConst::DailyChallengeEventName;
constexpr double kSecondsBeforeCashIn = 0.5;
constexpr double kSecondsAfterDay = 1;
constexpr double kSecondsBetweenChests = 0.1;
constexpr double kSecondsBetweenRewards = 0.5;
constexpr float kCompleteSeconds = 0.5f;
constexpr double kVfxSeconds = 1;
constexpr float kBarSeconds = 0.5f;
constexpr float kShineSeconds = 0.5f;
constexpr float kRewardRise = 50, kRewardShift = 50;
// The badge stays inside the bar's rounded ends.
constexpr float kBadgeInset = 31;
// A started bar draws its fill at least this far, so that beside the badge riding on its end the
// first win shows: the badge's half and a lit stretch before it.
constexpr float kLeastShownFill = 48 + 36;
// When the days left, all won, no longer reach the next chest.
constexpr const char* kOutOfReach =
    "This month's chests are out of reach. A new calendar starts on the 1st!";

// Vibration is optional: without the service this does nothing.
void VibrateClick() {
  if (auto* vibration = Services::TryGet<IVibrationService>()) vibration->PlayVibrationClick();
}

}  // namespace

// --- DailyChallengeDayElement

void DailyChallengeDayElement::Init(int day, bool isToDay, bool isCompleted) {
  _Day = day;
  _ObToDay->SetActive(isToDay);
  _ObCompleted->SetActive(isCompleted);
  // OnComplete scales the mark up from 0, so a cell set up again after that was cut short has to
  // get its full size back.
  _ObCompleted->SetLocalScale(1);
  // Every cell starts as not missed; CreateDays sets the real state after Init, and in the other
  // order it would be lost.
  SetMissed(false);
  _Vfx->SetActive(false);
  _TxtDays->SetText(std::to_string(day));
}

void DailyChallengeDayElement::SetMissed(bool isMissed) {
  _ObMissed->SetActive(isMissed);
  _ObMissedMark->SetActive(isMissed);
}

// Today's ring and the missed look go first, so that the mark pops onto a plain cell. The task
// ends once the sparkle has had its second, and a caller can wait for the whole show.
Task<> DailyChallengeDayElement::OnComplete() {
  _ObToDay->SetActive(false);
  SetMissed(false);
  _ObCompleted->SetActive(true);
  co_await tween::Scale(*_ObCompleted, 1, kCompleteSeconds).From(0.0f).SetEase(Ease::OutBack);
  _Vfx->SetActive(true);
  co_await Delay(kVfxSeconds);
  _Vfx->SetActive(false);
}

// --- DailyChallengeCalendar

void DailyChallengeCalendar::Init(int numberDays, DailyChallengeTab& tab) {
  // Stored before CreateDays, which asks the tab for the state of each day.
  _tab = &tab;
  _TxtDate->SetText(IDailyChallengeService::Service().GetMonthAndYear());
  CreateDays(numberDays);
}

void DailyChallengeCalendar::CreateDays(int numberDays) {
  // All cells are hidden first, so in a month of 30 days the 31st stays hidden, also when the
  // calendar is filled again. The min keeps a longer month within the cells that exist.
  for (const auto& cell : _DayElements) cell->GetNode().SetActive(false);
  const int cells = std::min<int>(numberDays, static_cast<int>(_DayElements.size()));
  for (int day = 1; day <= cells; ++day) {
    DailyChallengeDayElement& cell = *_DayElements[day - 1];
    cell.Init(day, _tab->IsToDay(day), _tab->DayIsCompleted(day));
    cell.SetMissed(_tab->DayIsMissed(day));
    cell.GetNode().SetActive(true);
  }
}

Task<> DailyChallengeCalendar::OnWinDay(int dayWin) {
  // A day past the cells, as of a month stored shorter, has nothing to show.
  if (dayWin < 1 || dayWin > static_cast<int>(_DayElements.size())) co_return;
  IAudioService::Service().PlaySoundAppear();
  VibrateClick();
  co_await _DayElements[dayWin - 1]->OnComplete();
}

// --- DailyChallengeChest

void DailyChallengeChest::OnStart() {
  _BtnChest->RegisterOnClick(*this, [this] { ClickChest(); });
}

void DailyChallengeChest::InitChest(const DailyChallengeMileStone& config, bool hasClaimed) {
  _Config = config;
  _HasClaimed = hasClaimed;
  _Chest->SetActive(!hasClaimed);
  _Finish->SetActive(hasClaimed);
  // The shine belongs to the opening.
  _ShinyEffect->SetActive(false);
  _TxtRequire->SetText(std::to_string(config.score));
}

void DailyChallengeChest::ClickChest() {
  // A claimed chest has nothing left to tell. For the others the tooltip gets two places, one
  // above the chest's middle and one below it.
  if (_HasClaimed) return;
  constexpr float kTop = 0.8f, kBottom = -0.5f;
  IToolTipService::Service().ShowTooltipRewardsInfo(GameHelper::GetPosUI(GetNode(), 0, kTop),
                                                    GameHelper::GetPosUI(GetNode(), 0, kBottom),
                                                    _Config.rewards);
}

// Plays the shine and marks the chest as claimed, which stops its tooltip. The picture stays
// closed until OnFinishChest, after the rewards have flown.
Task<> DailyChallengeChest::ClaimChest() {
  _ShinyEffect->SetActive(true);
  co_await tween::Scale(*_ShinyEffect, 1.3f, kShineSeconds).From(0.4f).SetEase(Ease::OutQuad);
  _ShinyEffect->SetActive(false);
  _HasClaimed = true;
}

void DailyChallengeChest::OnFinishChest() {
  _Chest->SetActive(false);
  _Finish->SetActive(true);
  // The mark is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while the lambda object is gone at the end of this statement and its captures would go
  // with it.
  Run([](Ref<Node> mark) -> Task<> {
    co_await tween::Scale(*mark, 1, kCompleteSeconds).From(0.0f).SetEase(Ease::OutBack);
  }(_Finish));
  VibrateClick();
}

Task<> DailyChallengeChest::OnFirstShowChest() {
  _Chest->SetLocalScale(1);
  // Undoes the transparency that OnFadeOut gave the picture; without it the chest would grow
  // unseen.
  if (auto* icon = _Chest->GetInChildren<Image>()) icon->color = palette::kWhite;
  co_await tween::Scale(*_Chest, 1, kCompleteSeconds).From(0.0f).SetEase(Ease::OutBack);
}

void DailyChallengeChest::OnFadeOut() {
  if (auto* icon = _Chest->GetInChildren<Image>()) icon->color = Rgba{1, 1, 1, 0};
  _ShinyEffect->SetActive(false);
}

// --- DailyChallengeProgress

float DailyChallengeProgress::FillAt(float progress, int indexChest) const {
  // Progress is counted within one chest's segment, from the previous chest's amount to its own.
  // With amounts of 0.2 and 0.4, half way to chest 1 gives 0.2 + 0.2 * 0.5 = 0.3. The first
  // segment starts at 0, and an index outside the chests is clamped.
  const int index = std::clamp(indexChest, 0, kChests - 1);
  const float base = index >= 1 ? _Amounts[index - 1] : 0;
  return base + (_Amounts[index] - base) * progress;
}

float DailyChallengeProgress::Shown(float fill) const {
  // On a bar 780 wide the least fill is 84 / 780, about 0.108. An empty bar stays empty, and
  // larger fills pass unchanged.
  const float least = barWidth > 0 ? kLeastShownFill / barWidth : 0;
  return fill > 0 ? std::max(fill, least) : fill;
}

void DailyChallengeProgress::SetFill(float fill) {
  // Keeps the true fill, not the raised one that is drawn, so the next tween starts from the real
  // value.
  _fill = fill;
  _SlicedFilled->SetValue(1, Shown(fill));
  // The badge tells the score; the bar's own count of it would repeat it.
  if (_SlicedFilled->valueText) _SlicedFilled->valueText->GetNode().SetActive(false);
}

void DailyChallengeProgress::LoadProgress(float progress, int indexChest,
                                          const std::vector<DailyChallengeMileStone>& ms,
                                          int newScore, bool isFinish) {
  mileStones = ms;
  score = newScore;
  // With every chest open the index is one past the end; it is held at the last segment, so that
  // five milestones and an index of 5 give 4. An empty table gives 0.
  const int last = std::max(static_cast<int>(ms.size()) - 1, 0);
  const float fill = FillAt(progress, std::min(indexChest, last));
  SetFill(fill);
  UpdateScore(newScore, fill);
  _IWTScore->SetActive(!isFinish);
  for (int chest = 0; chest < kChests && chest < static_cast<int>(ms.size()); ++chest) {
    // Chests before the current index have been claimed; the current one and those after it are
    // still closed.
    _Chests[chest]->InitChest(ms[chest], chest < indexChest);
  }
}

void DailyChallengeProgress::UpdateScore(int newScore, float fill) {
  _TxtScore->SetText(std::to_string(newScore));
  // The x runs from the bar's left end, then is shifted to its middle: at 780 wide the badge stays
  // between 31 - 390 = -359 and 749 - 390 = 359. The bar must be at least twice the inset wide, as
  // std::clamp needs its low bound not above the high one.
  const float x = std::clamp(barWidth * Shown(fill), kBadgeInset, barWidth - kBadgeInset);
  Vec3 place = _IWTScore->LocalPosition();
  place.x = x - barWidth / 2;
  _IWTScore->SetLocalPosition(place);
}

Task<> DailyChallengeProgress::UpdateProgress(float progress, int indexChest, int newScore) {
  // Past the last chest there is no segment to fill.
  if (indexChest >= kChests) co_return;
  const float end = FillAt(progress, indexChest);
  // The count starts from the last score shown, which is replaced only after the tween, so the
  // callback has a fixed start.
  const int from = score;
  co_await tween::Value(*this, _fill, end, kBarSeconds, [this, end, from, newScore](float fill) {
    SetFill(fill);
    // The count follows the fill and is cut down to whole days: from 2 to 3, with the fill at
    // three quarters of its end, it still reads 2. The test on end avoids dividing by zero.
    const int shown = end > 0 ? from + static_cast<int>(fill / end * (newScore - from)) : newScore;
    UpdateScore(shown, fill);
  }).SetEase(Ease::OutQuad);
  // Rounding in the callback could leave the count one short, so the exact score is written at the
  // end.
  UpdateScore(newScore, end);
  score = newScore;
}

Task<> DailyChallengeProgress::OnClaimChest(int index, OwedId owed) {
  if (index < 0 || index >= kChests) co_return;
  DailyChallengeChest& chest = *_Chests[index];
  co_await chest.ClaimChest();
  // The conditional makes a temporary copy, and the reference keeps it alive to the end of the
  // coroutine. The loop can therefore wait between rewards even if mileStones is replaced
  // meanwhile.
  const auto& rewards = index < static_cast<int>(mileStones.size()) ? mileStones[index].rewards
                                                                    : std::vector<GameRewardData>{};
  const Vec3 at = chest.GetNode().Position();
  for (size_t i = 0; i < rewards.size(); ++i) {
    // A single reward rises straight up; several alternate, the first 50 to the left, the second
    // 50 to the right, so that neighbours do not cover each other.
    const float shift = rewards.size() == 1 ? 0 : (i % 2 == 0 ? -kRewardShift : kRewardShift);
    IRewardFlyUpContainer::Service().ClaimRewardFlyUp(owed, rewards[i],
                                                      {at.x + shift, at.y + kRewardRise});
    VibrateClick();
    co_await Delay(kSecondsBetweenRewards);
  }
  chest.OnFinishChest();
}

Task<> DailyChallengeProgress::OnFirstShowChest() {
  for (const auto& chest : _Chests) {
    // Each pop is started without being awaited. At 0.1 seconds apart and half a second long they
    // overlap in a wave, and the last is still growing when this task ends.
    Run(chest->OnFirstShowChest());
    co_await Delay(kSecondsBetweenChests);
  }
}

void DailyChallengeProgress::OnFadeOutChest() {
  for (const auto& chest : _Chests) chest->OnFadeOut();
}

// --- DailyChallengeTimer

void DailyChallengeTimer::OnStart() {
  auto& service = IDailyChallengeService::Service();
  service.RegisterOnUpateTimeWaitNextDay(*this, [this](int seconds) { UpdateTime(seconds); });
  // Fills the text at once, rather than leaving it empty until the first tick.
  UpdateTime(service.TimeRemain());
}

void DailyChallengeTimer::UpdateTime(int seconds) {
  _TextTimer->SetText(GameHelper::SecondToStringShort(seconds));
}

// --- DailyChallengeTab

void DailyChallengeTab::OnStart() {
  _Service = &IDailyChallengeService::Service();
  const bool isEnable = _Service->IsEnable();
  // The home page's own panel says "Coming Soon" while the challenge is off.
  GetNode().SetActive(isEnable);
  if (!isEnable) return;
  // The home page's "Coming Soon" panel lies under this page.
  if (Node* page = GetNode().Parent() ? GetNode().Parent()->Parent() : nullptr) {
    if (Node* comingSoon = page->Find("LockPanel")) comingSoon->SetActive(false);
  }
  _TxtLockFeature->SetText(fmt::format("Unlock at level {}", DailyChallengeManager::LevelUnlock));
  _ActiveFeature->SetActive(_Service->IsActive());
  _LockFeature->SetActive(!_Service->IsActive());
  // While locked, nothing below is set up: no Play, no calendar, no cash-in on arrival.
  if (!_Service->IsActive()) return;

  _BtnPlay->RegisterOnClick(*this, [this] { OnClickPlay(); });
  _Service->RegisterOnNewDay(*this, [this] { OnLoadStatePlay(); });
  OnLoadStatePlay();
  _DCCalendar->Init(_Service->TotalDayInMonth(), *this);
  // The claimed score is passed, not the full one, so days won but not yet shown are left for the
  // cash-in to count up.
  _DCProgress->LoadProgress(_Service->GetProgress(), _Service->ChestIndex(), _Service->MileStones(),
                            _Service->ScoreClaimed(), _Service->IsFinish());
  // In a new month the chests start transparent, and OnCheckFirstStart pops them in when the
  // player reaches the page.
  if (_Service->IsNewEvent()) _DCProgress->OnFadeOutChest();
  ShowNextChest();
  if (auto* pager = IHomeNavigationScroll::TryGet()) {
    // Cash-ins start from here only, so without a pager the page just shows the state loaded
    // above.
    pager->RegisterScrollEnded(*this, [this](int page) { OnScrollEnded(page); });
  }
}

// The label is made anew each time: after midnight it names the new day.
void DailyChallengeTab::OnLoadStatePlay() {
  _BtnPlay->SetText("Play " + _Service->GetMonthAndDay());
  const bool isWinToday = _Service->IsWinToday();
  _BtnPlay->SetEnable(!isWinToday);
  _Timer->SetActive(isWinToday);
}

// By the score that the bar shows, so that the words and the bar agree while a cash-in waits.
int DailyChallengeTab::DaysLeft() const {
  const int days = _Service->TotalDayInMonth();
  for (int day = 1; day <= days; ++day) {
    // Today counts while it can still be won: on the 7th of a month of 31 days, 31 - 7 + 1 = 25
    // days are left, or 24 once it is won.
    if (_Service->IsToDay(day)) return days - day + (_Service->IsWinToday() ? 0 : 1);
  }
  // The calendar is not this month's yet: it is about to start again.
  return days;
}

bool DailyChallengeTab::CanReach(int target) const {
  // The larger of the two counts, so that days won but not yet cashed in are included. With 4 won
  // and 25 days left, a target of 29 is in reach and 30 is not.
  const int won = std::max(_Service->Score(), _Service->ScoreClaimed());
  return won + DaysLeft() >= target;
}

void DailyChallengeTab::ShowNextChest() {
  const auto& milestones = _Service->MileStones();
  const int index = _Service->ChestIndex();
  // An index past the table also counts as finished, which keeps the milestones[index] reads below
  // within bounds.
  const bool isFinish = _Service->IsFinish() || index >= static_cast<int>(milestones.size());
  _ObNextRewards->SetActive(!isFinish);
  if (isFinish) {
    _TxtNextChest->SetText("Every chest of this month is open!");
    return;
  }
  // Counted from the score on the bar. It is 0 or less when the chest is reached but not yet
  // opened, and the text then shows 0.
  const int left = milestones[index].score - _Service->ScoreClaimed();
  if (!CanReach(milestones[index].score)) {
    _ObNextRewards->SetActive(false);
    _TxtNextChest->SetText(kOutOfReach);
    return;
  }
  _TxtNextChest->SetText(
      left == 1 ? std::string("Win 1 more day to open the next chest:")
                : fmt::format("Win {} more days to open the next chest:", std::max(left, 0)));
  const auto& rewards = milestones[index].rewards;
  for (size_t i = 0; i < _NextRewards.size(); ++i) {
    Node& widget = _NextRewards[i]->GetNode();
    widget.SetActive(i < rewards.size());
    if (i < rewards.size()) _NextRewards[i]->SetData(rewards[i]);
  }
}

bool DailyChallengeTab::DayIsCompleted(int day) const {
  // The last day won is held back until its win is cashed in, so that OnWinDay can play its mark.
  // Of two waiting days only the last is held; the earlier one is drawn as won at once.
  if (day == _Service->LastWinDay() && _Service->ScoreCache() > 0) return false;
  return _Service->DayIsCompleted(day);
}

// By the days won, not by what the page has shown of them: a day won before today is never missed.
bool DailyChallengeTab::DayIsMissed(int day) const {
  const DateTime today = DateTimeExtension::LocalTime();
  // Year and month become one running number, so that months compare across a new year: December
  // 2026 is 24324 and January 2027 is 24325.
  const int month = _Service->Year() * 12 + _Service->Month();
  const int thisMonth = today.Year() * 12 + today.Month();
  const bool past = month < thisMonth || (month == thisMonth && day < today.Day());
  return past && !_Service->DayIsCompleted(day);
}

void DailyChallengeTab::OnClickPlay() {
  // Remembered for the way back: NeedSwitchTab reads it to return the home screen to this page
  // after the level.
  _Service->OnBackToDailyTab(true);
  App::PopupContainer().HideAll();
  // No life is asked for.
  Scenes::KeepAlive().Run(App::Main().PlayDailyChallenge());
}

void DailyChallengeTab::OnScrollEnded(int page) {
  if (page != kDailyPage) return;
  // Neither task waits for the other. The chests' first show starts at once, while the cash-in
  // holds back for half a second.
  Run(OnCheckFirstStart());
  Run(UpdateDailyChallenge());
  if (auto* tracking = ILiveOpsEventTracking::TryGet()) tracking->TrackEventOpenPopup(kEventName);
}

Task<> DailyChallengeTab::OnCheckFirstStart() {
  if (_Service->IsFirstPlayEvent()) _Service->OnPassFirstPlayEvent();
  if (!_Service->IsNewEvent()) co_return;
  // The month is marked as seen before the animation, so that leaving midway does not play it
  // again.
  _Service->OnPassNewEvent();
  co_await _DCProgress->OnFirstShowChest();
  co_await PlayButtonTween();
}

Task<> DailyChallengeTab::PlayButtonTween() {
  Node& button = _BtnPlay->GetNode();
  co_await tween::Scale(button, 1, kCompleteSeconds).From(0.8f).SetEase(Ease::OutBack);
}

Task<> DailyChallengeTab::UpdateDailyChallenge() {
  co_await Delay(kSecondsBeforeCashIn);
  // Read after the wait and kept, because claiming the cache below changes what the service would
  // answer.
  const bool hasNewDays = _Service->ScoreCache() > 0;
  if (!hasNewDays && !HasChestWaiting()) co_return;
  App::PopupContainer().DisableTouch();
  // Also when the chain stops on an error.
  const ScopeExit enableTouch([] {
    // Looked up again and checked, as the container may be gone by the time this runs.
    if (auto* popups = IPopupContainer::TryGet()) popups->EnableTouch();
  });
  if (hasNewDays) {
    _Service->OnClaimScoreCache();
    co_await _DCCalendar->OnWinDay(_Service->LastWinDay());
    co_await Delay(kSecondsAfterDay);
  }
  co_await UpdateProgress();
}

// A cash-in that was cut short between the shown days and the chest leaves the chest reached but
// closed; it opens at the next arrival, as it would have.
bool DailyChallengeTab::HasChestWaiting() const {
  return !_Service->IsFinish() && !_Service->MileStones().empty() &&
         _Service->ScoreClaimed() >= _Service->ScoreTarget();
}

// The claim, its rewards owed and the chest index are recorded in one frame; the chest then
// opens and pays what is owed.
Task<> DailyChallengeTab::UpdateProgress() {
  const ScopeExit showNext([this] {
    // Runs on every way out of the loop. The coroutine may also be torn down with the tab, whose
    // widgets must then be left alone.
    if (!IsDestroyed()) ShowNextChest();
  });
  while (!_Service->IsFinish()) {
    // Capped at the current target, so one cash-in can pass several chests in steps: with targets
    // 3, 7 and 12 and a score of 8, the bar goes to 3, then 7, then 8, opening two chests.
    const int shown = std::min(_Service->ScoreClaimed(), _Service->ScoreTarget());
    co_await _DCProgress->UpdateProgress(_Service->GetProgress(), _Service->ChestIndex(), shown);
    if (_Service->ScoreClaimed() < _Service->ScoreTarget()) co_return;

    const int index = _Service->ChestIndex();
    // A table shorter than the month's chests has nothing more to give.
    if (index >= static_cast<int>(_Service->MileStones().size())) co_return;
    const OwedId owed = IGameRewardService::Service().Owe(
        "Daily Challenge", _Service->MileStones()[index].rewards, kEventName);
    // The index read above is the one to open; the number sent to tracking is read after this
    // step.
    _Service->OnUpChestIndex();
    const std::string chest = std::to_string(_Service->ChestIndex());
    if (auto* tracking = ILiveOpsEventTracking::TryGet()) {
      tracking->TrackEventEligibleForReward(kEventName, chest);
      tracking->TrackEventClaimReward(kEventName, chest);
    }
    co_await _DCProgress->OnClaimChest(index, owed);
    if (_Service->IsFinish()) co_return;
    co_await Delay(kSecondsBetweenChests);
  }
}

// --- DailyChallengeSwitchTab

bool DailyChallengeSwitchTab::NeedSwitchTab() const {
  const auto& service = IDailyChallengeService::Service();
  // Either a first visit or a return from a daily level asks for the glide, and only while the
  // page is enabled and unlocked.
  return service.IsEnable() && service.IsActive() &&
         (service.IsFirstPlayEvent() || service.BackToDailyTab());
}

Task<> DailyChallengeSwitchTab::SwitchTab() {
  if (auto* pager = IHomeNavigationScroll::TryGet()) pager->SetToDailyPage();
  // Cleared once used, so that later visits to the home screen are not pulled here by the same
  // return.
  IDailyChallengeService::Service().OnBackToDailyTab(false);
  co_return;
}

}  // namespace boltara::DailyChallenge
