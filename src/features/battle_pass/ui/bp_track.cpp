/*
 * Drives the track of the pass: the rows, the key bar over them and the fill that runs down them.
 * A step row keeps a pointer to its record, asks the popup for the state of its level on each
 * refresh, and sends claims and info taps back to it. The bank's row reads the popup in the same
 * way. The bar and the fill each own one tween, kill it before they take a new value, and run the
 * caller's callback once that value has settled.
 */
#include "features/battle_pass/ui/bp_track.h"

#include <algorithm>
#include <memory>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/vibration.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_popup_main.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_prize.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "ui/buttons/v_button.h"
#include "ui/widgets/ui_progress_bar_tmp.h"

namespace boltara::BattlePass {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.4f;
constexpr float kBadgePop = 1.5f;
constexpr float kBadgeSeconds = 0.17f;
constexpr float kLevelPop = 1.2f;
constexpr float kAmountSeconds = 0.5f;
constexpr float kFillSeconds = 0.5f;
// Seconds between looks at a running fill, so a caller that awaits it may resume about this much
// after its end.
constexpr double kFillPoll = 0.1;
constexpr double kBankUnlockDelay = 0.3;
constexpr const char* kFinished = "Finished";

constexpr const char* kLockedInfo =
    "Collect more key to unlock\n this maxColor and get this rewards!";

// TryGet lets the rows animate as usual where there is no vibration service.
void VibrateClick() {
  if (auto* vibration = Services::TryGet<IVibrationService>()) vibration->PlayVibrationClick();
}

}  // namespace

// The old tween is killed and the new one starts from 1, so a second call in mid-pulse starts over
// instead of growing from the scale reached. A whole pulse takes 0.8 seconds.
void BPScrollItem::ScaleItem() {
  Node& node = GetNode();
  tween::Kill(node);
  Sequence(node)
      .Append(tween::Scale(node, kPulseScale, kPulseSeconds).From(1.0f).SetEase(Ease::OutQuart))
      .Append(tween::Scale(node, 1, kPulseSeconds).SetEase(Ease::InQuart));
  VibrateClick();
}

// The record is kept by pointer and must outlive its use here. The cast gives null for a record
// that is not a step, and the updates then return at once. They do so without a panel too, so Init
// has to come before SetData for the row to be drawn.
void BPScrollItem_Milestone::SetData(const BPDataScrollView& data) {
  BPScrollItem::SetData(data);
  _config = dynamic_cast<const BPDataScrollView_MileStone*>(&data);
  UpdateLevelState();
  UpdateStatePrize();
}

Node& BPScrollItem_Milestone::BtnClaimFree() const { return _FreePrize->BtnClaim(); }
Node& BPScrollItem_Milestone::BtnInfoPremium() const { return _PremiumPrize->BtnInfo(); }

void BPScrollItem_Milestone::UpdateLevelState() {
  if (!_config || !_panelMain) return;
  const int level = _config->mileStone.level;
  // The level text may be unbound, but _Lock and _Unlock are used without a check.
  if (_TxtLevel) _TxtLevel->SetText(fmt::format("{}", level));
  const bool reached = _panelMain->IsPassLevel(level);
  _Lock->SetActive(!reached);
  _Unlock->SetActive(reached);
}

// The free prize counts as reached when the step is passed; the premium one also needs the pass.
// On a passed step without premium, the free prize gets true, the premium one gets false, and its
// lock is shown as closed.
void BPScrollItem_Milestone::UpdateStatePrize() {
  if (!_config || !_panelMain) return;
  BP_Popup_Main& panel = *_panelMain;
  const BPMileStone& step = _config->mileStone;
  const bool reached = panel.IsPassLevel(step.level);
  const bool focus = panel.IsLevelCrt(step.level);
  const bool premium = panel.IsPremiumBP();
  _FreePrize->UpdateState(
      focus, reached, panel.IsCollectedRw(step.level, false), step.idChestFree, step.freeReward,
      [this] { ClaimReward(false); }, [this](Node& rect) { ClickInfo(false, rect); });
  _PremiumPrize->UpdateState(
      focus, reached && premium, panel.IsCollectedRw(step.level, true), step.idChestPremium,
      step.premiumReward, [this] { ClaimReward(true); },
      [this](Node& rect) { ClickInfo(true, rect); });
  _PremiumPrize->UpdateLockState(!premium);
}

void BPScrollItem_Milestone::UpdateItem(bool bubble) {
  UpdateLevelState();
  UpdateStatePrize();
  if (!bubble) return;
  // Ends a pop that is still running, so that two sequences do not scale the badge at once.
  Node& badge = *_Milestone;
  tween::Kill(badge);
  Sequence(badge)
      .Append(tween::Scale(badge, kBadgePop, kBadgeSeconds).SetEase(Ease::OutQuad))
      .Append(tween::Scale(badge, 1, kBadgeSeconds))
      .AppendCallback([&badge] { tween::Kill(badge); });
  VibrateClick();
}

void BPScrollItem_Milestone::ClaimReward(bool premium) {
  if (!_config || !_panelMain) return;
  const BPMileStone& step = _config->mileStone;
  // The same flag picks the prize and the reward list, so the position sent always belongs to the
  // rewards sent.
  const BP_UI_Prize& prize = premium ? *_PremiumPrize : *_FreePrize;
  _panelMain->ClaimReward(premium ? step.premiumReward : step.freeReward, premium, step.level,
                          prize.PosReward());
}

// "maxColor" is what the step's tooltip has always said.
void BPScrollItem_Milestone::ClickInfo(bool premium, Node& rect) {
  if (!_config || !_panelMain) return;
  const BPMileStone& step = _config->mileStone;
  const std::vector<GameRewardData>& rewards = premium ? step.premiumReward : step.freeReward;
  // The order of the checks matters. Two or more rewards are listed whatever the state of the
  // pass; with one or none, only a premium prize without the pass gets the text about activating
  // it.
  if (rewards.size() > 1) return _panelMain->InfoRewardsMileStone(rect, rewards);
  if (!premium || _panelMain->IsPremiumBP()) return _panelMain->InfoMileStone(rect, kLockedInfo);
  _panelMain->InfoMileStone(rect, "Unlock this maxColor and activate\n the " +
                                      _panelMain->GetNameEvent() + " Pass to get this rewards!");
}

// Having the pass is not enough: a step that is not yet passed still hands false to its prize.
void BPScrollItem_Milestone::OnActivateBP() {
  if (!_config || !_panelMain) return;
  _PremiumPrize->OnActivatedBP(_panelMain->IsPassLevel(_config->mileStone.level) &&
                               _panelMain->IsPremiumBP());
}

void BPScrollItem_BonusBank::OnCreate() {
  _BtnBonusBank->RegisterOnClick(*this, [this] {
    // The panel is read at the tap, not at registration, so the handler may be set up before Init.
    if (_panelMain && !_panelMain->IsPremiumBP()) _panelMain->OpenPopupActivateBP();
  });
}

void BPScrollItem_BonusBank::Init(BP_Popup_Main& panel) {
  _panelMain = panel;
  // exchange returns the old flag, so only the first Init draws the row; later ones just replace
  // the panel.
  if (!std::exchange(hasInitiated, true)) UpdateBonusBank();
}

// Needs Init first, as the panel is used unchecked. The lock is set to its state directly here,
// while Unlock goes through OnActivePremium.
void BPScrollItem_BonusBank::UpdateBonusBank() {
  UpdateStateClaim();
  UpdateStateCollectBonusBank();
  _Lock->SetState(!_panelMain->IsPremiumBP());
}

void BPScrollItem_BonusBank::UpdateStateClaim() {
  int current = 0, max = 0;
  const bool collected = _panelMain->GetStateBonusBank(current, max);
  _NClaim->SetActive(!collected);
  _Claimed->SetActive(collected);
  // A collected bank shows a full bar whatever its count: 0 of 50 is drawn as 50 of 50.
  _PBTBonusBank->SetProgress(collected ? max : current, max, {}, false);
}

void BPScrollItem_BonusBank::UpdateStateCollectBonusBank() {
  const bool can = _panelMain->CanCollectBonusBank();
  _Collecting->SetActive(can);
  _NCollect->SetActive(!can);
}

void BPScrollItem_BonusBank::OnActivatedBP() { Run(Unlock()); }

Task<> BPScrollItem_BonusBank::Unlock() {
  _Lock->OnActivePremium();
  // The lock gets a head start of 0.3 seconds. Both updates ask the popup after the wait, so they
  // show the state of that moment.
  co_await Delay(kBankUnlockDelay);
  UpdateStateClaim();
  UpdateStateCollectBonusBank();
}

void BPProgressLevel::OnCreate() {
  _BtnInfo->RegisterOnClick(*this, [] { BattlePassUICenter::Open<BP_Popup_Info>(); });
}

void BPProgressLevel::Show(float value, int maxScore) {
  // At the top of the track there is no next step: the bar stays full.
  _ImgFill->SetFillAmount(maxScore > 0 ? value / static_cast<float>(maxScore) : 1);
  // The cast cuts the fraction off: at 7.9 of 10 the text says 7/10 while the bar is filled to
  // 0.79.
  _TxtAmount->SetText(fmt::format("{}/{}", static_cast<int>(value), maxScore));
}

// The bar always has a step to fill: at the top of the track, with none left, it stays full and
// says so.
void BPProgressLevel::UpdateProgressLevel(int level, int levelNext, int score, int maxScore,
                                          std::function<void(bool)> onComplete, bool isAnim) {
  // Killed first, or an earlier tween would go on writing over the new values.
  m_Tweener.Kill();
  _TxtLevel->SetText(fmt::format("{}", level));
  UpdateTypeMls(level);
  if (!isAnim) {
    scoreCrt = score;
    Show(static_cast<float>(score), maxScore);
    // Show has just written something like 12/0 here, which the finished text replaces.
    if (maxScore <= 0) ShowFinished();
    // Without animation a full step stays on show as full: there is no LevelUp, and the caller
    // learns of it from the true passed here.
    if (onComplete) onComplete(score == maxScore);
    return;
  }
  const bool lastStep = level >= IBattlePassService::Service().LevelMax();
  // Starts from the score last settled. scoreCrt changes only at the end of a tween, in a still
  // update or in LevelUp, so after a tween cut short the next one starts from the older score.
  m_Tweener = tween::Value(*this, static_cast<float>(scoreCrt), static_cast<float>(score),
                           kAmountSeconds, [this, maxScore](float value) { Show(value, maxScore); })
                  .SetEase(Ease::OutQuad)
                  .OnComplete([this, score, maxScore, levelNext, lastStep, onComplete] {
                    scoreCrt = score;
                    Show(static_cast<float>(score), maxScore);
                    if (onComplete) onComplete(maxScore == score);
                    // With 20 of 20 the bar levels up, or finishes if this was the last step; with
                    // 12 of 20 it stays as drawn. The callback has already run by now.
                    if (maxScore <= 0 || (score == maxScore && lastStep)) {
                      ShowFinished();
                    } else if (score == maxScore) {
                      LevelUp(levelNext);
                    }
                  });
}

void BPProgressLevel::ShowFinished() {
  _ImgFill->SetFillAmount(1);
  _TxtAmount->SetText(kFinished);
}

void BPProgressLevel::LevelUp(int levelNext) {
  _ImgFill->SetFillAmount(0);
  // The next animated update has to fill from 0, not from the score of the step just completed.
  scoreCrt = 0;
  _TxtLevel->SetText(fmt::format("{}", levelNext));
  Node& badge = *_AnimLv;
  Sequence(badge)
      .Append(tween::Scale(badge, kLevelPop, kBadgeSeconds).SetEase(Ease::OutQuad))
      .AppendCallback([this, levelNext] { UpdateTypeMls(levelNext); })
      .Append(tween::Scale(badge, 1, kBadgeSeconds))
      .AppendCallback([&badge] { tween::Kill(badge); });
}

// Exactly one of the two badges is active, chosen by whether the service puts the level beyond the
// normal steps.
void BPProgressLevel::UpdateTypeMls(int level) {
  const bool bank = IBattlePassService::Service().IsOutMlsNormal(level);
  _MlsLevel->SetActive(!bank);
  _MlsCoin->SetActive(bank);
}

void BPProgressMilestone::SetProgressBar(float height, float x, float y) {
  RectTransform& rect = GetNode().UiRect();
  rect.SetHeight(height);
  rect.SetAnchoredPosition({x, y});
}

Task<> BPProgressMilestone::UpdateProgress(int lvTarget, std::function<void()> onComplete,
                                           bool isAnim) {
  m_Tweener.Kill();
  // The height grows evenly with the level: a base of 100 and 270 a step would give 910 for level
  // 3.
  const float end = _BonusValue * static_cast<float>(lvTarget) + _BaseValue;
  RectTransform& fill = _Fill->UiRect();
  if (!isAnim) {
    fill.SetHeight(end);
    if (onComplete) onComplete();
    co_return;
  }
  // Shared with the completion handler, which the tween holds and which must not depend on this
  // coroutine's frame.
  const auto done = std::make_shared<bool>(false);
  // Starts at the present height, so a fill cut short carries on from where it stopped.
  m_Tweener = tween::Value(*this, fill.Size().y, end, kFillSeconds,
                           [&fill](float height) { fill.SetHeight(height); })
                  .SetEase(Ease::OutQuad)
                  .OnComplete([&fill, end, onComplete, done] {
                    fill.SetHeight(end);
                    if (onComplete) onComplete();
                    PlayEventSound(&IAudioService::PlaySoundAppear);
                    *done = true;
                  });
  // A fill cut short by the next one ends here too.
  while (!*done && m_Tweener.IsActive()) co_await Delay(kFillPoll);
}

}  // namespace boltara::BattlePass
