#pragma once

#include <string>

#include "contracts/game_rewards.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/theme/element.h"

namespace boltara {

class CanvasGroup;
class FeedbackPlayer;
class GameRewardItemRender;

// Shows one reward, and grants it as part of an animation.
class RewardCarrier : public Component {
 public:
  void SetData(const GameRewardData& data);
  void SetPlacement(std::string placement) { _placement = std::move(placement); }
  // The grant then strikes the reward off that batch, and is left out if it is no longer owed.
  void SetOwed(OwedId owed) { _owed = owed; }
  void CollectReward();

  Ref<GameRewardItemRender> itemRender;

 protected:
  virtual bool LetsCoinsFly() const = 0;

 private:
  GameRewardData _data;
  std::string _placement;
  OwedId _owed = OwedId::None;
};

// A cell of the claim popup.
class GameRewardItem final : public RewardCarrier {
 public:
  static constexpr float kSize = 300;

  void Appear();
  // Grants the reward when the cell has gone, within half a second.
  Task<> Disappear();

  Ref<FeedbackPlayer> fbAppear, fbDisappear;

 protected:
  bool LetsCoinsFly() const override { return true; }
};

// An icon that grants its reward at once, rises, fades and deactivates.
class GameRewardItemFlyUp final : public RewardCarrier {
 public:
  void Appear();

  Ref<CanvasGroup> cvg;

 protected:
  bool LetsCoinsFly() const override { return false; }

 private:
  Task<> Rise();
};

// Unseen until it appears.
Element RewardCell();
Element RewardFlyUpIcon();

}  // namespace boltara
