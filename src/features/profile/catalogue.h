#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "contracts/battle_pass.h"
#include "contracts/profile.h"
#include "engine/assets/named_assets_json.h"
#include "framework/config/game_config.h"

namespace boltara {

// Avatars and frames follow the same rules, so most of this feature takes the kind as an argument.
enum class ProfileItemKind { Avatar, Frame };

// Everybody has it, of both kinds.
inline constexpr int kDefaultProfileItem = 1;

enum class UnlockType { Free, Level, Coin, IAP, BattlePass, ADS, Event };
BOOST_DESCRIBE_ENUM(UnlockType, Free, Level, Coin, IAP, BattlePass, ADS, Event)

struct UnlockConfig {
  // How to get it, in words; empty where a button says so.
  std::string GetDesUnlock() const;
  bool IsLockByAds() const { return unlockType == UnlockType::ADS; }

  UnlockType unlockType = UnlockType::Free;
  int levelUnlock = 0;
  int coin = 0;
  std::string eventName, eventYear;
  BattlePassType battlepass = BattlePassType::Dovez;
};
BOOST_DESCRIBE_STRUCT(UnlockConfig, (),
                      (unlockType, levelUnlock, coin, eventName, eventYear, battlepass))

struct ProfileItemConfig {
  int id = 0;
  UnlockConfig unlockCfg;
};
BOOST_DESCRIBE_STRUCT(ProfileItemConfig, (), (id, unlockCfg))

class IAvatarFrameConfig : public IService<IAvatarFrameConfig> {
 public:
  // In the order of display.
  virtual const std::vector<ProfileItemConfig>& Items(ProfileItemKind kind) const = 0;

  std::vector<int> IdsByUnlockType(ProfileItemKind kind,
                                   std::initializer_list<UnlockType> types) const;
};

class IAvatarFrameAssets : public IService<IAvatarFrameAssets> {
 public:
  // Null for an unknown id.
  virtual const AvFAsset* Find(ProfileItemKind kind, int id) const = 0;
};

struct Avatar_Frame_Config final : GameConfig, IAvatarFrameConfig {
  static constexpr const char* CONFIG_NAME = "Avatar_Frame_Config";

  const std::vector<ProfileItemConfig>& Items(ProfileItemKind kind) const override {
    return kind == ProfileItemKind::Avatar ? avatars : frames;
  }

  std::vector<ProfileItemConfig> avatars, frames;
};
BOOST_DESCRIBE_STRUCT(Avatar_Frame_Config, (), (avatars, frames))

struct Avatar_Frame_Assets final : AssetsConfig, IAvatarFrameAssets {
  static constexpr const char* CONFIG_NAME = "Avatar_Frame_Assets";

  const AvFAsset* Find(ProfileItemKind kind, int id) const override;

  std::vector<AvFAsset> avatars, frames;
};
BOOST_DESCRIBE_STRUCT(Avatar_Frame_Assets, (), (avatars, frames))

}  // namespace boltara
