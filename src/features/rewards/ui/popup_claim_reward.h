#pragma once

#include <vector>

#include "features/rewards/owed_rewards.h"
#include "ui/popups/popup.h"

namespace boltara {

class GameRewardItem;
class GridLayoutGroup;
class Typewriter;
class VButton;

struct ClaimRewardData {
  RewardBatch batch;
  OwedId owed = OwedId::None;
};

// Reveals a batch of rewards, and grants them one by one at Collect. Open it through
// IGameRewardService.
class PopupClaimReward final : public PopupT<ClaimRewardData> {
 public:
  static void Build(PopupClaimReward& popup);

  Ref<Typewriter> typewriterByCharacter;
  Ref<GridLayoutGroup> gridItem;
  Ref<VButton> btnCollect;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;

 private:
  Task<> Reveal();
  Task<> Collect();

  std::vector<Ref<GameRewardItem>> _items;
};

}  // namespace boltara
