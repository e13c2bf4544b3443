/*
 * Describes unlock rules in words, filters catalogue items by rule and finds artwork by id. Both
 * searches walk the lists from the configs.
 */
#include "features/profile/catalogue.h"

#include <fmt/core.h>

#include "engine/core/enum_name.h"

namespace boltara {

// Free, Coin and ADS have no case here and give an empty string.
std::string UnlockConfig::GetDesUnlock() const {
  switch (unlockType) {
    case UnlockType::Level:
      return fmt::format("Unlock at level {}", levelUnlock);
    case UnlockType::IAP:
      return "Limited";
    case UnlockType::BattlePass:
      return fmt::format("Get it at {} Pass", EnumName(battlepass));
    case UnlockType::Event:
      return fmt::format("Get it at {} event {}", eventName, eventYear);
    default:
      return {};
  }
}

// Ids keep the display order of Items; the list is empty if nothing matches.
std::vector<int> IAvatarFrameConfig::IdsByUnlockType(
    ProfileItemKind kind, std::initializer_list<UnlockType> types) const {
  std::vector<int> ids;
  for (const ProfileItemConfig& item : Items(kind)) {
    if (std::ranges::count(types, item.unlockCfg.unlockType) > 0) ids.push_back(item.id);
  }
  return ids;
}

const AvFAsset* Avatar_Frame_Assets::Find(ProfileItemKind kind, int id) const {
  const std::vector<AvFAsset>& assets = kind == ProfileItemKind::Avatar ? avatars : frames;
  const auto found = std::ranges::find(assets, id, &AvFAsset::id);
  // Points into the list itself, so it lasts only while that list is unchanged.
  return found == assets.end() ? nullptr : &*found;
}

}  // namespace boltara
