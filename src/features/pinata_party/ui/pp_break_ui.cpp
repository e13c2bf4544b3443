/*
 * Plays the smashing of one pinata from its entrance to the collected rewards. ShowPinata stores
 * the rewards and the claim callback and starts the entrance; the tap records the claim, plays the
 * burst and opens the rewards panel. The panel brings its cells in one by one, sends them away on
 * collect, and then calls back to hide the popups.
 */
#include "features/pinata_party/ui/pp_break_ui.h"

#include <utility>

#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "engine/tween/node_tweens.h"
#include "features/pinata_party/pinata_config.h"
#include "features/pinata_party/ui/pinata_character.h"
#include "features/rewards/ui/game_reward_item.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popups.h"

namespace boltara::PinataParty {
namespace {

constexpr double kBeforePinata = 0.3;
constexpr double kBeforeTarget = 0.2;
constexpr float kTargetSeconds = 0.2f;
constexpr double kAfterBreak = 0.5;
constexpr double kBeforeTitle = 0.2;
constexpr double kCellInterval = 0.2;
constexpr double kRestSeconds = 0.5;

}  // namespace

// --- PinataParty_RewardsPanel ---

void PinataParty_RewardsPanel::OnStart() {
  btnCollect->RegisterOnClick(*this, &PinataParty_RewardsPanel::OnClickCollect);
}

void PinataParty_RewardsPanel::ShowReward(std::vector<GameRewardData> datas, OwedId owed,
                                          std::string placement, Action pOnCollect) {
  _OnCollect = std::move(pOnCollect);
  _datas = std::move(datas);
  // The old cells and the references to them go together, so Reveal walks over the new ones alone.
  gridItem->DestroyChildren();
  _items.clear();
  for (const GameRewardData& reward : _datas) {
    GameRewardItem& cell = *Mount(*gridItem, RewardCell()).Get<GameRewardItem>();
    cell.SetData(reward);
    cell.SetPlacement(placement);
    cell.SetOwed(owed);
    _items.emplace_back(cell);
  }
  GetNode().SetActive(true);
  // Empties the title, so that an earlier one does not stand there until Reveal types it.
  Text::Beside(*typewriter).SetText("");
  // The button stays hidden until Reveal has finished, so collecting cannot start while cells are
  // still coming in.
  btnCollect->GetNode().SetActive(false);
  Run(Reveal());
}

// The button appears after the title delay, one interval for each cell and a rest: with 3 cells,
// 0.2 + 3 * 0.2 + 0.5 = 1.3 s.
Task<> PinataParty_RewardsPanel::Reveal() {
  co_await Delay(kBeforeTitle);
  typewriter->ShowText(kTitle);
  for (const Ref<GameRewardItem>& cell : _items) {
    cell->Appear();
    co_await Delay(kCellInterval);
  }
  co_await Delay(kRestSeconds);
  btnCollect->GetNode().SetActive(true);
}

Task<> PinataParty_RewardsPanel::OnClickCollect() {
  // Hidden first, so a second tap cannot send the cells away twice.
  btnCollect->GetNode().SetActive(false);
  for (const Ref<GameRewardItem>& cell : _items) {
    // Not awaited, so the cells leave overlapping, one started every 0.2 s.
    Run(cell->Disappear());
    co_await Delay(kCellInterval);
  }
  co_await Delay(kRestSeconds);
  if (_OnCollect) _OnCollect();
}

// --- PinataPartyBreakUI ---

void PinataPartyBreakUI::OnStart() {
  _BtnBreak->RegisterOnClick(*this, &PinataPartyBreakUI::OnClickClaimPinata);
}

void PinataPartyBreakUI::ShowPinata(int pId, std::vector<GameRewardData> pRewards,
                                    std::function<OwedId()> pOnClaimPinata) {
  _OnClaimPinata = std::move(pOnClaimPinata);
  rewards = std::move(pRewards);
  // Everything left from an earlier pinata is hidden before the panel itself is shown.
  _Vfx->SetActive(false);
  _BtnBreak->GetNode().SetActive(false);
  _SkeletonGraphic->GetNode().SetActive(false);
  _RewardsPanel->GetNode().SetActive(false);
  GetNode().SetActive(true);
  Run(Enter(pId));
}

Task<> PinataPartyBreakUI::Enter(int pId) {
  co_await NextFrame();
  for (const ShowTween& tween : _ShowTweens) {
    if (tween.id == Show && tween.play) tween.play();
  }
  co_await Delay(kBeforePinata);
  _SkeletonGraphic->GetNode().SetActive(true);
  co_await NextFrame();
  _SkeletonGraphic->SetSkin(SkinOfPinata(pId));
  _SkeletonGraphic->Play(pinata_clip::Apear, false);
  // Queued behind a clip that does not loop, so the idle swing follows once the pinata has dropped
  // in.
  _SkeletonGraphic->Queue(pinata_clip::Idle, true);
  // Shorter than the 0.7 s of the drop, so the pinata can be tapped before it has settled.
  co_await Delay(kBeforeTarget);
  Node& target = _BtnBreak->GetNode();
  target.SetActive(true);
  tween::Scale(target, 1, kTargetSeconds).From(0.0f).SetEase(Ease::OutBack);
}

// The tap target goes at the first tap, so that one pinata is claimed once.
Task<> PinataPartyBreakUI::OnClickClaimPinata() {
  if (!_OnClaimPinata) co_return;
  // The callback is emptied before it is called, so another tap stops at the check above. The
  // claim is made before any waiting, so closing the popup during the burst does not undo it.
  const OwedId owed = std::exchange(_OnClaimPinata, nullptr)();
  _BtnBreak->GetNode().SetActive(false);
  _SkeletonGraphic->Play(pinata_clip::Broken, false);
  _Vfx->SetActive(true);
  // The burst clip lasts 1.1 s, so the rewards come in while its candies are still fading.
  co_await Delay(kAfterBreak);
  _RewardsPanel->ShowReward(rewards, owed, PinataPartyConst::PinataEventName,
                            [] { IPopupContainer::Service().HideAll(); });
}

}  // namespace boltara::PinataParty
