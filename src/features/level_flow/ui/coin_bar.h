#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/buttons/v_button.h"

namespace boltara {

class Text;

// One zone of the coin bar; it sits on its text.
class CoinBarMultiplier final : public Component {
 public:
  // The left and the right edge, in the arrow's x.
  explicit CoinBarMultiplier(Vec2 range) : range(range) {}

  float GetMultiplier() const { return _multiplier; }
  void SetMultiplier(float multiplier);
  bool IsInRange(float x) const { return x >= range.x && x <= range.y; }
  void Light();
  void Dark();

  Vec2 range;

 private:
  float _multiplier = 1;
};

// Lets the player take the level's coins as they are, or times whatever zone a swinging arrow is in
// after an advertisement.
class CoinBar final : public Component {
 public:
  void SetCoinRewardBase(int coins);
  void SetOnClaim(Action action) { _claimAction = std::move(action); }
  void StartArrow() { _tweenArrow.Play(); }
  void StopArrow() { _tweenArrow.Pause(); }

  std::vector<Ref<CoinBarMultiplier>> multipliers;
  Ref<Node> groupBtns, coinArrow;
  Ref<Text> txtClaimRewardAds, txtClaimReward;
  Ref<VButton> claimButton, adButton;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetZoneValues();
  Task<> ClaimWithAdvertisement();
  Task<> Claim(int coins, Ref<VButton> from);

  Tween _tweenArrow;
  int _coinRewardBase = 0;
  int _currentCoin = 0;
  bool _isClaimed = false;
  Action _claimAction;
};

}  // namespace boltara
