/*
 * Runs the moving parts of the win streak ladder: the rungs, the bar that climbs past them and the
 * character that goes up and down with it. Rungs and bar read their state from IWTKService, and
 * the bar remembers the score and level it last showed, so it can move from the old streak to the
 * new one. UpdatingProgress reports heights and level changes through callbacks, by which its
 * caller can keep the character and the rungs in step. A claim is saved first and animated
 * afterwards.
 */
#include "features/win_streak/ui/wtk_ladder.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/reward_render.h"
#include "contracts/tooltips.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/clip/clip_player.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/rewards/ui/reward_fly_up_container.h"
#include "features/win_streak/ui/balloon_character.h"
#include "features/win_streak/wtk_config.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/ui_helpers.h"
#include "ui/widgets/image_with_text_tmp.h"
#include "ui/widgets/state_marks.h"

namespace boltara::WinStreak {
namespace {

constexpr Rgba kClaimedGrey{0.6f, 0.6f, 0.6f, 1};
constexpr float kGreySeconds = 0.5f;
constexpr float kPlatePulse = 1.5f;
constexpr float kPlatePulseSeconds = 0.17f;
constexpr float kClaimAppearSeconds = 0.5f;
constexpr double kEffectSeconds = 2;
// Two rewards or more leave the rung to either side of it, from this far above its picture.
constexpr float kRewardSpread = 90;
constexpr float kRewardRise = 300;
constexpr double kSecondsBetweenRewards = 0.5;
// For the claim popup that offers the rest of an interrupted claim at the next start.
constexpr const char* kOwedTitle = "Win Streak";

constexpr double kStepSeconds = 0.7;
// A fall to the ground is quicker than the climb.
constexpr double kFallShortening = 2;
constexpr double kShortestFall = 0.5;
constexpr float kBubbleFromLevelChange = 50;
constexpr float kBubbleAbove = 0.1f;
constexpr float kBubblePopSeconds = 0.1f;

constexpr float kMinusRise = 200;
constexpr float kMinusAlpha = 0.3f;
constexpr float kMinusScale = 0.8f;
constexpr float kMinusSeconds = 1;

constexpr float kFillSeconds = 1;

IWTKService& Service() { return IWTKService::Service(); }

}  // namespace

// --- WTK_MilestoneItem ---

void WTK_MilestoneItem::OnStart() {
  _BtnClaim->RegisterOnClick(*this, [this] { ClaimRewards(); });
  _BtnInfo->RegisterOnClick(*this, [this] { ViewInfo(); });
}

// Sets the row from the service's present state, so it can be called again on a row in use.
// ShowAhead comes after the claim button is settled, because it reads whether that button is
// active.
void WTK_MilestoneItem::InitItem(const WTKMileStone& milestone) {
  _Milestone = milestone;
  GetNode().SetActive(true);
  ShowRewardPicture();
  const IWTKService& service = Service();
  const bool claimed = service.IsClaimed(milestone.level);
  // Claiming goes by LevelPass, while the marker goes by CalcLevelNClaimScore, so the two need not
  // change together.
  _BtnClaim->GetNode().SetActive(!claimed && service.LevelPass() >= milestone.level);
  // OnPassMls grows the button from scale 0, so a row set up again puts it back to full size.
  _BtnClaim->GetNode().SetLocalScale(1);
  SetStateMls(service.CalcLevelNClaimScore() >= milestone.level);
  SetStateReward(claimed, false);
  _UIFinish->SetState(claimed);
  _TxtAhead->SetText(milestone.score == 1 ? std::string("1 win")
                                          : fmt::format("{} wins", milestone.score));
  ShowAhead();
}

void WTK_MilestoneItem::ShowAhead() {
  _OBAhead->SetActive(!_BtnClaim->GetNode().IsActiveSelf() && !Service().IsClaimed(Level()));
}

void WTK_MilestoneItem::UpdateItem() {
  if (_Milestone) InitItem(*_Milestone);
}

void WTK_MilestoneItem::Unbind() {
  _Milestone.reset();
  GetNode().SetActive(false);
}

void WTK_MilestoneItem::ShowRewardPicture() {
  const bool single = _Milestone->rewards.size() == 1;
  _SingleReward->SetActive(single);
  _GiftReward->SetActive(!single);
  if (single) _SingleReward->Get<IRewardRender>()->SetData(_Milestone->rewards.front());
}

// Must choose by the same test as ShowRewardPicture, or the tint would go to the hidden picture.
// An unbound row gets the gift.
Image& WTK_MilestoneItem::ImReward() const {
  return _Milestone && _Milestone->rewards.size() == 1 ? *_ImSingle : *_ImGift;
}

void WTK_MilestoneItem::SetStateMls(bool reached) {
  const std::string score = fmt::format("{}", _Milestone ? _Milestone->score : 0);
  _MLSNPass->SetText(score);
  _MLSPass->SetText(score);
  _MLSNPass->GetNode().SetActive(!reached);
  _MLSPass->GetNode().SetActive(reached);
}

void WTK_MilestoneItem::SetStateReward(bool claimed, bool animated) {
  Image& picture = ImReward();
  const Rgba color = claimed ? kClaimedGrey : Rgba{};
  // A tint still running would go on writing its colour over the one set here.
  tween::Kill(picture);
  if (animated) {
    tween::Tint(picture, color, kGreySeconds);
  } else {
    picture.color = color;
  }
}

void WTK_MilestoneItem::SetStateFinish(bool claimed) { _UIFinish->SetState(claimed); }

// The visible reached plate is the record that the rung was passed, so a second call returns
// before the pulse, sound and effect repeat. The claim button appears only if LevelPass already
// covers the rung and it is neither claimed nor shown.
void WTK_MilestoneItem::OnPassMls() {
  if (!_Milestone || _MLSPass->GetNode().IsActiveSelf()) return;
  SetStateMls(true);
  Run(PulsePlate());
  const IWTKService& service = Service();
  Node& claim = _BtnClaim->GetNode();
  if (!service.IsClaimed(_Milestone->level) && service.LevelPass() >= _Milestone->level &&
      !claim.IsActiveSelf()) {
    claim.SetActive(true);
    tween::Scale(claim, 1, kClaimAppearSeconds).From(0.0f).SetEase(Ease::InOutBack);
    ShowAhead();
  }
  PlayEventSound(&IAudioService::PlaySoundAppear);
  Run(ShowEffect());
}

Task<> WTK_MilestoneItem::PulsePlate() {
  Node& plate = _MLSPass->GetNode();
  co_await tween::Scale(plate, kPlatePulse, kPlatePulseSeconds).SetEase(Ease::OutQuad);
  co_await tween::Scale(plate, 1, kPlatePulseSeconds);
}

Task<> WTK_MilestoneItem::ShowEffect() {
  _vfxPass->SetActive(true);
  co_await Delay(kEffectSeconds);
  _vfxPass->SetActive(false);
}

// Touches the marker only: a claim button already shown stays, and so does a greyed reward.
void WTK_MilestoneItem::OnNPassMls() {
  SetStateMls(false);
  PlayEventSound(&IAudioService::PlaySoundLockMLS);
}

// The claim is saved with what it pays in one frame: the rewards are owed at once and struck off
// one by one as their icons arrive.
void WTK_MilestoneItem::ClaimRewards() {
  // A click on an unbound row, or on a rung already claimed, stops here before anything is owed.
  if (!_Milestone || Service().IsClaimed(_Milestone->level)) return;
  Service().OnClaimReward(_Milestone->level);
  _BtnClaim->GetNode().SetActive(false);
  const std::vector<GameRewardData>& rewards = _Milestone->rewards;
  const OwedId owed =
      IGameRewardService::Service().Owe(kOwedTitle, rewards, WTKConst::WTKPlacement);
  const Vec2 origin =
      Vec2(ImReward().GetNode().Position()) + Vec2(0, kRewardRise) * Canvas::ScaleFactor();
  // Here rewards refers into _Milestone, which may change or go while the icons fly; FlyRewards
  // takes its vector by value and so works on a copy.
  RunDetached(FlyRewards(rewards, owed, origin));
  Run(FinishClaim(static_cast<int>(rewards.size())));
}

Task<> WTK_MilestoneItem::FlyRewards(std::vector<GameRewardData> rewards, OwedId owed,
                                     Vec2 origin) {
  float offset = rewards.size() >= 2 ? kRewardSpread : 0;
  for (const GameRewardData& reward : rewards) {
    // Flipped before use, so three rewards leave at -90, 90 and -90; a single one keeps 0.
    offset = -offset;
    const Vec2 position = origin + Vec2(offset, 0) * Canvas::ScaleFactor();
    IRewardFlyUpContainer::Service().ClaimRewardFlyUp(owed, reward, position);
    co_await Delay(kSecondsBetweenRewards);
  }
}

Task<> WTK_MilestoneItem::FinishClaim(int rewards) {
  // Three rewards make 1.5 seconds, the time FlyRewards takes to send them all out, so the tick
  // and the grey come after the last has left.
  co_await Delay(kSecondsBetweenRewards * rewards);
  _UIFinish->OnFinish();
  SetStateReward(true, true);
}

void WTK_MilestoneItem::ViewInfo() {
  if (!_Milestone || Service().IsClaimed(_Milestone->level)) return;
  Node& info = _BtnInfo->GetNode();
  IToolTipService::Service().ShowTooltipRewardsInfo(GameHelper::GetPosUI(info, 0, 1),
                                                    GameHelper::GetPosUI(info, 0, 0),
                                                    _Milestone->rewards, &info);
}

// --- WTK_MilestoneBase ---

void WTK_MilestoneBase::InitItem(const WTKMileStone& milestone) {
  _Milestone = milestone;
  LoadProgress();
}

void WTK_MilestoneBase::LoadProgress() {
  // The top rung has no stretch above it to fill, so its bar is left as it is.
  if (!_Milestone || _Milestone->level >= Service().LevelMax()) return;
  _ProgressFill->SetFillAmount(Service().GetProgressLevel(_Milestone->level));
}

Task<> WTK_MilestoneBase::UpdatingProgress() {
  if (!_Milestone || _Milestone->level == Service().LevelMax()) co_return;
  const float progress = Service().GetProgressLevel(_Milestone->level);
  // Only a rise is animated; an equal or lower value leaves the fill where it stands.
  if (progress > _ProgressFill->FillAmount()) {
    co_await tween::FillAmount(*_ProgressFill, progress, kFillSeconds);
  }
}

// --- WTK_ProgressMLS ---

float WTK_ProgressMLS::Height() const { return _RTranfProgress->UiRect().Size().y; }

void WTK_ProgressMLS::SetHeight(float height) { _RTranfProgress->UiRect().SetHeight(height); }

void WTK_ProgressMLS::PlaceBubble(float height, int score) {
  RectTransform& rect = _IWTScore->GetNode().UiRect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
  _IWTScore->SetText(fmt::format("{}", score));
}

// Puts the bar in place at once and records the score and level from which UpdatingProgress
// starts, so it has to come first, after the height fields are set.
void WTK_ProgressMLS::LoadProgress() {
  const IWTKService& service = Service();
  _LevelCrt = service.CalcLevelNClaimScore();
  _ScoreCrt = service.GetScoreNConfirm();
  const float progress = service.GetProgressLevel(_LevelCrt);
  // With a unit of 215, level 2 and progress 0.5 give 430 + 107.5 = 537.5. The cap keeps the bar
  // from passing _HeightMax.
  const float height = std::min(_HeightUnit * _LevelCrt + progress * _HeightUnit, _HeightMax);
  PlaceBubble(height, _ScoreCrt);
  _IWTScore->GetNode().SetLocalScale(1);
  // Within a tenth of the stretch above a rung the bubble would lie over the rung's marker, so it
  // stays hidden.
  _IWTScore->GetNode().SetActive(progress > kBubbleAbove);
  SetHeight(height);
}

// Moves the bar from its present height to the service's streak, up or down. The targets are read
// once at the start, so a score that changes meanwhile waits for the next call. Within a step
// onLevel comes before onUpdate.
Task<> WTK_ProgressMLS::UpdatingProgress(OnUpdate onUpdate, OnLevel onLevel) {
  const IWTKService& service = Service();
  const int level = service.CalcLevelNClaimScore();
  const float progress = service.GetProgressLevel(level);
  const float endHeight = _HeightUnit * level + progress * _HeightUnit;
  const float startHeight = Height();
  const int endScore = service.GetScoreNConfirm();
  const int startScore = _ScoreCrt;
  float levelChangeHeight = _HeightUnit * level;

  // One second for each rung's height plus 0.7: from 215 to 537.5 takes 1.5 + 0.7 = 2.2 seconds.
  double seconds = std::abs(endHeight - startHeight) / _HeightUnit + kStepSeconds;
  Ease ease = Ease::InOutQuad;
  // Only a fall to the ground takes this path. From 645 the 3.7 seconds become 1.7; from 215 the
  // 1.7 would become -0.3 and is raised to 0.5.
  if (endHeight < 1 && endHeight < startHeight) {
    seconds = std::max(seconds - kFallShortening, kShortestFall);
    ease = Ease::InQuad;
  }
  Node& bubble = _IWTScore->GetNode();
  const auto step = [&, startHeight, endHeight, startScore, endScore](float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float height = startHeight + t * (endHeight - startHeight);
    SetHeight(height);
    // Truncated, so halfway from 3 to 6 shows 4. The floor of 1 keeps a zero out of the bubble
    // while the bar is still falling.
    _ScoreCrt = std::max(static_cast<int>(startScore + t * (endScore - startScore)), 1);
    // Counts the whole rungs under the bar's top: 430 / 215 gives 2, while 429 still gives 1. The
    // same test catches rises and falls.
    const int reached = static_cast<int>(height / _HeightUnit);
    if (reached != _LevelCrt) {
      _LevelCrt = reached;
      levelChangeHeight = height;
      onLevel(reached);
      bubble.SetActive(false);
    } else if (!bubble.IsActiveSelf() &&
               std::abs(height - levelChangeHeight) > kBubbleFromLevelChange) {
      EnableIWTScore();
    }
    PlaceBubble(height, _ScoreCrt);
    onUpdate(height);
  };
  // The steps read this frame's locals, so the tween must not outlive it.
  const Tween rise = tween::Value(*this, 0, 1, static_cast<float>(seconds), step).SetEase(ease);
  const ScopeExit stop([rise] { rise.Kill(); });
  co_await rise;

  // The steps never leave the score below 1, so the exact end values are written here, and a
  // streak of 0 also loses its bubble.
  SetHeight(endHeight);
  _ScoreCrt = endScore;
  PlaceBubble(endHeight, endScore);
  if (endScore == 0) bubble.SetActive(false);
  onUpdate(endHeight);
}

void WTK_ProgressMLS::EnableIWTScore() {
  Node& bubble = _IWTScore->GetNode();
  bubble.SetActive(true);
  tween::Scale(bubble, 1, kBubblePopSeconds).From(0.0f).SetEase(Ease::OutBack);
}

// --- WTK_Character ---

void WTK_Character::LoadCharacter(bool flying, float height) {
  UpdatePosCharacter(height);
  _SkeCharacter->Play(flying ? balloon_clip::kFlyIdle : balloon_clip::kStandIdle, true);
}

void WTK_Character::UpdatePosCharacter(float height) {
  RectTransform& rect = _SkeCharacter->GetNode().UiRect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
}

Task<> WTK_Character::StartFlyUp() {
  // The loop starts only when the lift-off clip has ended, so a caller that awaits this can hold
  // the bar back until then.
  co_await _SkeCharacter->Play(balloon_clip::kFlyUpStart, false);
  _SkeCharacter->Play(balloon_clip::kFlyUpLoop, true);
}

void WTK_Character::FlyUpLoop() { _SkeCharacter->Play(balloon_clip::kFlyUpLoop, true); }

void WTK_Character::EndFlyUp() { _SkeCharacter->Play(balloon_clip::kFlyIdle, true); }

void WTK_Character::FlyDownIdle() { _SkeCharacter->Play(balloon_clip::kFlyIdle, true); }

void WTK_Character::StartFlyDown() {
  PlayEventSound(&IAudioService::PlaySoundBrokenBallon);
  _SkeCharacter->Play(balloon_clip::kFlyDownStart, false);
  // Queued behind the one-shot start, so the call returns at once and the loop goes on until
  // another clip is played, as EndFlyDown does.
  _SkeCharacter->Queue(balloon_clip::kFlyDownLoop, true);
}

void WTK_Character::EndFlyDown() {
  PlayEventSound(&IAudioService::PlaySoundFall);
  _SkeCharacter->Play(balloon_clip::kFlyDownEnd, false);
  _SkeCharacter->Queue(balloon_clip::kStandIdle, true);
}

Task<> WTK_Character::MinusBalloon(int points) {
  Node& label = _IWTMinusBalloon->GetNode();
  CanvasGroup& fade = *label.Get<CanvasGroup>();
  _IWTMinusBalloon->SetText(fmt::format("-{}", points));
  // An earlier run left the label 200 up, at alpha 0.3 and scale 0.8, so position, alpha and scale
  // are reset before it moves again.
  label.SetActive(true);
  label.SetLocalScale(1);
  label.UiRect().SetAnchoredPosition({0, 0});
  fade.alpha = 1;
  co_await Sequence(label)
      .AppendInterval(kMinusSeconds)
      .Append(tween::AnchoredMoveY(label, kMinusRise, kMinusSeconds).SetEase(Ease::InQuart))
      .Join(tween::Fade(fade, kMinusAlpha, kMinusSeconds).SetEase(Ease::InBack))
      .Join(tween::Scale(label, kMinusScale, kMinusSeconds).SetEase(Ease::InBack));
  label.SetActive(false);
  tween::Kill(label);
  tween::Kill(fade);
}

}  // namespace boltara::WinStreak
