/*
 * Defines the saved profile: chosen looks, name, owned and lent items, and two counters.
 * ProfileDataHandle stores it under one key.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "features/profile/catalogue.h"
#include "framework/prefs/save_data.h"

namespace boltara {

struct ItemTemporary {
  int id = 0;
  // When the loan ends, in Unix seconds.
  std::int64_t timeUse = 0;
};
BOOST_DESCRIBE_STRUCT(ItemTemporary, (), (id, timeUse))

struct ProfileData {
  int idAvatar = kDefaultProfileItem;
  int idFrame = kDefaultProfileItem;
  // Empty until a name is saved; ProfileManager then reads it as "".
  std::optional<std::string> name;
  std::vector<int> avatarsOwn, framesOwn;
  std::vector<ItemTemporary> avatarsTemporary, framesTemporary;
  // Zero makes SeedFirstTryWin fill in an estimate.
  int firstTryWin = 0;
  int dailyChallengeCompleted = 0;
};
// A new field must be listed here too, or code that walks the described members will miss it.
BOOST_DESCRIBE_STRUCT(ProfileData, (),
                      (idAvatar, idFrame, name, avatarsOwn, framesOwn, avatarsTemporary,
                       framesTemporary, firstTryWin, dailyChallengeCompleted))

class ProfileDataHandle final : public SaveData<ProfileData> {
 public:
  ProfileDataHandle() : SaveData("ProfileData") {}
};

}  // namespace boltara
