#pragma once

#include <list>
#include <string>

#include "contracts/coins.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "framework/services/needs.h"

namespace boltara {

class FlyingItem;
class ParticleSystem;
class Text;

// The coin counter. It shows the balance less the coins that are still in the air, so that any
// number of flies may overlap and it ends on the real balance.
class ButtonCoin final : public Component, public ICoinCollector, public Needs<ICoinService> {
 public:
  void Init(ICoinService& coins) override { _coins = coins; }

  // The coins must already be in the balance. Touch is off until the fly is over.
  Task<> CoinCollector(int startCoin, int coinValue, Vec2 screenPoint,
                       std::string placement) override;
  Vec2 GetScreenPoint() const override { return coinBar->Position(); }
  bool CanBeUsed() const override;
  void UpdateCoin();

  Ref<Text> txtCoin;
  Ref<ParticleSystem> vfxCoinBurst;
  Ref<Node> coinBar;
  Ref<Node> iconCoin;
  NodeBuilder coinTemplate;
  Ref<Node> flyingCoins;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  struct Fly {
    int coinValue;
    int coinsInTheAir;
  };

  Task<> RunFly(int coinValue, Vec2 screenPoint);
  Task<> FlyCoins(Fly* fly, Vec2 screenPoint);
  FlyingItem& SpawnCoin(Vec3 worldPoint, int index);
  Task<> MoveCoin(Ref<FlyingItem> coin, Fly* fly);
  void FeedbackCoin();

  Ref<ICoinService> _coins;
  std::list<Fly> _flies;
};

}  // namespace boltara
