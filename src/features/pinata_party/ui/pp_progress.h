#pragma once

#include <functional>
#include <vector>

#include "contracts/game_rewards.h"
#include "contracts/pinata_party.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace boltara {

class GreyscaleImage;
class SlicedFilledImage;
class VButton;

namespace PinataParty {

// One pinata on the milestone bar: hidden once smashed, glowing while it waits to be.
class PinataParty_Item final : public Component {
 public:
  void InitPinata(const PinataMileStone& pMilestone, bool pIsClaimed, bool pIsCanClaim);
  // Flies up the rewards of a claim already recorded and owed, left and right of the pinata in
  // turn, then hides it.
  Task<> OnClaimReward(OwedId owed);
  void OnForcus();
  void OnInActivePinata();
  void SetActive(bool value);
  void GreyScalePinata(bool grey);

  Ref<Node> _Vfx;
  Ref<VButton> _BtnPinata;
  std::vector<Ref<GreyscaleImage>> _GreyscaleImages;

 protected:
  void OnStart() override;

 private:
  void ShowRewards();

  PinataMileStone mileStone;
  bool isGreyScale = false;
};

// The run's bar, with its pinatas where their milestones lie and the candy at its start.
class PinataParty_Progress final : public Component {
 public:
  void LoadProgress(float pProgress, int pLevelPassPinata, int pIndexPinataClaim,
                    const std::vector<PinataMileStone>& pMls, bool pHasCompleted, bool pIsEndEvent);
  // Fills the bar toward milestone pLevelPassPinata, from the one before it.
  Task<> UpdateProgress(float pProgress, int pLevelPassPinata);
  Task<> OnBreakPinata(int index, OwedId owed);
  void OnForcusPinata(int index);
  void OnInActivePinata(int index);
  void SetActive(bool value);
  void OnGreyScale(bool grey);
  bool IsGreyScale() const { return isGreyScale; }

  std::vector<Ref<PinataParty_Item>> _Items;
  Ref<SlicedFilledImage> _SlicedFilled;
  std::vector<Ref<GreyscaleImage>> _GreyscaleImages;
  Ref<VButton> _BtnCandy;
  // The fill at each milestone.
  std::vector<float> _Amounts;
  // What the candy's hint leads to.
  std::function<void()> onGo;

 protected:
  void OnStart() override;

 private:
  // The fill from the milestone before `index` to `index`, at that share of the way.
  float FillAt(int index, float progress) const;
  float AmountAt(int index) const;
  void ShowCandyHint();

  std::vector<PinataMileStone> mileStones;
  bool isGreyScale = false;
};

}  // namespace PinataParty
}  // namespace boltara
