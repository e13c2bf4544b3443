/*
 * Holds the contents of the starter pack's tiers and the settings that say whether, and from which
 * level, it is offered. Both are read through interfaces, so callers need not know the config
 * types behind them.
 */
#pragma once

#include "contracts/starter_pack.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {

// Must stay outside 1 to 3, which GetPack maps to the other packs. Saved records hold this number
// and IsPremiumSPack compares against it, so a new value would misread them.
inline constexpr int kPremiumStarterTier = 4;

class IStarterPackConfig {
 public:
  virtual ~IStarterPackConfig() = default;

  // The premium one for any index but 1, 2 and 3.
  virtual const StarterPack& GetPack(int index) const = 0;
};

struct StarterPackConfig final : GameConfig, IStarterPackConfig {
  static constexpr const char* CONFIG_NAME = "StarterPack";

  // A record that was never activated has index 0 and therefore gets the premium pack.
  const StarterPack& GetPack(int index) const override {
    return index == 1 ? pack_1 : index == 2 ? pack_2 : index == 3 ? pack_3 : pack_Premium;
  }

  StarterPack pack_1, pack_2, pack_3, pack_Premium;
};
BOOST_DESCRIBE_STRUCT(StarterPackConfig, (), (pack_1, pack_2, pack_3, pack_Premium))

struct StarterPackRemoteConfig {
  bool IsEnable = false;
  int LevelUnlock = 12;
};
BOOST_DESCRIBE_STRUCT(StarterPackRemoteConfig, (), (IsEnable, LevelUnlock))

class IStarterPackRemoteConfig {
 public:
  virtual ~IStarterPackRemoteConfig() = default;

  virtual bool IsEnable() const = 0;
  virtual int LevelUnlock() const = 0;
};

class StarterPackRemoteConfigSO final : public ScriptableSerializable<StarterPackRemoteConfig>,
                                        public IStarterPackRemoteConfig {
 public:
  static constexpr const char* FileName = "scriptable_starter_pack";

  bool IsEnable() const override { return Value().IsEnable; }
  int LevelUnlock() const override { return Value().LevelUnlock; }
};

}  // namespace boltara
