/*
 * Shows the milestone bar and its pinatas from the numbers the popup hands in. LoadProgress has to
 * come first: it gives each item the milestone that its tooltip and reward flight read, and sets
 * fill, glow and grey at once. UpdateProgress then animates the fill, and calls for a single
 * pinata are passed on to its item, with an index outside the bar ignored. Greying the bar also
 * silences the hints of the candy and the pinatas.
 */
#include "features/pinata_party/ui/pp_progress.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/tooltips.h"
#include "contracts/vibration.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/rewards/ui/reward_fly_up_container.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/ui_helpers.h"

namespace boltara::PinataParty {
namespace {

constexpr float kRewardRise = 50;
constexpr float kRewardSpread = 50;
constexpr double kSecondsBetweenRewards = 0.5;
constexpr float kFillSeconds = 0.5f;
constexpr float kPinataHintRatio = 0.7f;
constexpr float kCandyHintRatio = 0.5f;

void VibrateClick() {
  if (auto* vibration = Services::TryGet<IVibrationService>()) vibration->PlayVibrationClick();
}

void Grey(const std::vector<Ref<GreyscaleImage>>& images, bool grey) {
  for (const Ref<GreyscaleImage>& image : images) {
    // Empty refs are skipped, so a list may have gaps.
    if (image) image->GreyScale(grey);
  }
}

}  // namespace

// --- PinataParty_Item ---

void PinataParty_Item::OnStart() {
  _BtnPinata->RegisterOnClick(*this, &PinataParty_Item::ShowRewards);
}

void PinataParty_Item::InitPinata(const PinataMileStone& pMilestone, bool pIsClaimed,
                                  bool pIsCanClaim) {
  mileStone = pMilestone;
  SetActive(!pIsClaimed);
  _Vfx->SetActive(pIsCanClaim);
}

Task<> PinataParty_Item::OnClaimReward(OwedId owed) {
  // The rise and the spread are canvas units, scaled here to match the node's position on screen.
  const Vec2 origin =
      Vec2(_BtnPinata->GetNode().Position()) + Vec2(0, kRewardRise) * Canvas::ScaleFactor();
  float offset = mileStone.rewards.size() > 1 ? kRewardSpread : 0;
  for (const GameRewardData& reward : mileStone.rewards) {
    // The sign flips before each reward, so three of them start at -50, 50 and -50 from the
    // middle. A single reward keeps offset 0 and rises straight from the pinata.
    offset = -offset;
    IRewardFlyUpContainer::Service().ClaimRewardFlyUp(
        owed, reward, origin + Vec2(offset, 0) * Canvas::ScaleFactor());
    VibrateClick();
    co_await Delay(kSecondsBetweenRewards);
  }
  // One more wait after the last reward, so two rewards keep the pinata in view for 1.5 seconds in
  // all.
  co_await Delay(kSecondsBetweenRewards);
  SetActive(false);
}

void PinataParty_Item::OnForcus() {
  // The same glow that InitPinata sets silently, here with vibration and sound because the pinata
  // is reached while the player watches.
  _Vfx->SetActive(true);
  VibrateClick();
  PlayEventSound(&IAudioService::PlaySoundPropPopup);
}

void PinataParty_Item::OnInActivePinata() { SetActive(false); }

void PinataParty_Item::SetActive(bool value) { GetNode().SetActive(value); }

void PinataParty_Item::GreyScalePinata(bool grey) {
  isGreyScale = grey;
  Grey(_GreyscaleImages, grey);
}

void PinataParty_Item::ShowRewards() {
  if (isGreyScale) return;
  const IPinataPartyService& service = IPinataPartyService::Service();
  // With a milestone at 30 and a score of 22 the tooltip asks for 8 more. Once the milestone is
  // reached, it shows the rewards without that line.
  const int more = mileStone.score - service.Score();
  const std::string content =
      more > 0
          ? fmt::format("Collect <color=#C10400>{0}</color> more candies\nfor these rewards!", more)
          : std::string();
  Node& pinata = _BtnPinata->GetNode();
  IToolTipService::Service().ShowTooltipRewardsInfo(
      GameHelper::GetPosUI(pinata, 0, kPinataHintRatio),
      GameHelper::GetPosUI(pinata, 0, -kPinataHintRatio), mileStone.rewards, &pinata, content);
}

// --- PinataParty_Progress ---

void PinataParty_Progress::OnStart() {
  _BtnCandy->RegisterOnClick(*this, &PinataParty_Progress::ShowCandyHint);
}

float PinataParty_Progress::AmountAt(int index) const {
  // Without amounts the bar counts as one stretch up to full. Otherwise an index past either end
  // takes the nearest amount.
  if (_Amounts.empty()) return 1;
  return _Amounts[std::clamp(index, 0, static_cast<int>(_Amounts.size()) - 1)];
}

float PinataParty_Progress::FillAt(int index, float progress) const {
  // With amounts 0.25 and 0.5, index 1 at progress 0.5 gives 0.25 + 0.25 * 0.5 = 0.375. Index 0
  // starts from an empty bar, and an index past the last amount gives that amount whatever the
  // progress.
  const float low = index >= 1 ? AmountAt(index - 1) : 0;
  return low + (AmountAt(index) - low) * progress;
}

void PinataParty_Progress::LoadProgress(float pProgress, int pLevelPassPinata,
                                        int pIndexPinataClaim,
                                        const std::vector<PinataMileStone>& pMls,
                                        bool pHasCompleted, bool pIsEndEvent) {
  mileStones = pMls;
  const int count = static_cast<int>(mileStones.size());
  // When all four milestones are passed this stays on the last, index 3. An empty list gives -1,
  // which AmountAt takes as 0.
  const int shown = std::min(pLevelPassPinata, count - 1);
  // A fill still being animated would overwrite the amount set next.
  tween::Kill(*_SlicedFilled);
  _SlicedFilled->SetFillAmount(FillAt(shown, pProgress));
  SetActive(!pHasCompleted);
  OnGreyScale(pIsEndEvent);
  for (int i = 0; i < static_cast<int>(_Items.size()); ++i) {
    if (i >= count) {
      _Items[i]->SetActive(false);
      continue;
    }
    // With two milestones passed and one claimed, item 0 is hidden, item 1 glows, and the later
    // ones stand without a glow.
    _Items[i]->InitPinata(mileStones[i], i < pIndexPinataClaim,
                          i < pLevelPassPinata && i >= pIndexPinataClaim);
  }
}

Task<> PinataParty_Progress::UpdateProgress(float pProgress, int pLevelPassPinata) {
  // Starts from the fill now on screen, so the bar never jumps back, and ends only when the fill
  // has arrived, which lets the caller time its next step.
  co_await tween::FillAmount(*_SlicedFilled, FillAt(pLevelPassPinata, pProgress), kFillSeconds)
      .From(_SlicedFilled->FillAmount())
      .SetEase(Ease::OutQuad);
}

Task<> PinataParty_Progress::OnBreakPinata(int index, OwedId owed) {
  // Nothing flies for an index without an item, though the caller has already recorded the debt.
  if (index < 0 || index >= static_cast<int>(_Items.size())) co_return;
  co_await _Items[index]->OnClaimReward(owed);
}

void PinataParty_Progress::OnForcusPinata(int index) {
  if (index >= 0 && index < static_cast<int>(_Items.size())) _Items[index]->OnForcus();
}

void PinataParty_Progress::OnInActivePinata(int index) {
  if (index >= 0 && index < static_cast<int>(_Items.size())) _Items[index]->OnInActivePinata();
}

void PinataParty_Progress::SetActive(bool value) { GetNode().SetActive(value); }

// The canvas draws a greyed graphic with its greyscale material.
void PinataParty_Progress::OnGreyScale(bool grey) {
  isGreyScale = grey;
  // The fill carries its own grey flag, apart from the images in the list.
  _SlicedFilled->greyscale = grey;
  Grey(_GreyscaleImages, grey);
  for (const Ref<PinataParty_Item>& item : _Items) item->GreyScalePinata(grey);
}

void PinataParty_Progress::ShowCandyHint() {
  if (isGreyScale) return;
  Node& candy = _BtnCandy->GetNode();
  // The callback takes a copy of onGo, so a press on the hint does not need this component to be
  // alive.
  IToolTipService::Service().ShowTooltipGo(
      GameHelper::GetPosUI(candy, 0, kCandyHintRatio),
      GameHelper::GetPosUI(candy, 0, -kCandyHintRatio), "Beat levels to collect Candies",
      [go = onGo] {
        if (go) go();
      },
      &candy);
}

}  // namespace boltara::PinataParty
