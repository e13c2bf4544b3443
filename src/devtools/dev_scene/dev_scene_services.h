#pragma once

#include <string>

#include "contracts/board_tools.h"
#include "contracts/boosters.h"
#include "contracts/coins.h"
#include "engine/scene/component.h"
#include "features/difficulty/dynamic_diff_permission.h"

// What the developer scene puts in place of the game's own services while it is loaded.
namespace boltara {

// Plenty of everything, and nothing is spent.
class DevSceneService final : public Component, public IBoosterPersistentData, public ICoinService {
 public:
  static constexpr int kBoosters = 100;
  static constexpr int kCoins = 999999999;
  static constexpr int kLevel = 10;

  int GetBoosterAmount(eBoosterType) const override { return kBoosters; }
  void AddBoosterAmount(eBoosterType, int, const std::string&) override {}
  void AddBoosterAmount(eBoosterType, int) {}
  bool IsBoosterUnlocked(eBoosterType) const override { return true; }
  void SetBoosterUnlock(eBoosterType, bool) override {}
  int TotalBooster() const override { return 0; }
  Signal<eBoosterType, int>& OnBoosterAmountChanged() override { return _onBoosterAmountChanged; }

  // Play asks both; the balance is fixed, so a new one is ignored.
  bool IsFirstTimeCoinChange() const override { return true; }
  void SetCoin(int) override {}
  int GetCoin() const override { return kCoins; }
  void ConsumeCoin(int, const std::string&) override {}
  void AddCoin(int, const std::string&) override {}
  Subscription RegisterOnCoinChange(const Object&, std::function<void(int, int)>) override {
    return {};
  }

  int GetCurrentLevel() const { return kLevel; }

 private:
  Signal<eBoosterType, int> _onBoosterAmountChanged;
};

// The board's reasons for its colours, in the log.
class DevSceneDebugger final : public Component, public IBoltaraDebug {
 public:
  void Debug(const std::string& text) override;
  void DebugError(const std::string& text) override;
};

// A level in the developer scene keeps to its own curve.
class DynamicDiffPermission_DevScene final : public Component, public IDynamicDiffPermission {
 public:
  bool CanDynamicLevel() const override { return false; }
};

}  // namespace boltara
