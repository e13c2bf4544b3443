/*
 * Tests the profile screen by tapping avatar cells and buttons, with the profile services called
 * directly for lent avatars and for rivals' looks. OpenProfile boots with a set level and coins
 * but keeps the profile already stored, so a second call works as a restart.
 */
#include "contracts/profile.h"
#include "engine/scene/scenes.h"
#include "features/profile/ui/profile_item.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

constexpr int kCat = 2, kLevel15Fox = 4, kFrogFor100 = 6, kPigFor300 = 7, kLimitedLion = 10;

class ProfileTest : public GameTest {
 protected:
  // 150 coins pay for the avatar at 100 but not for the one at 300, and level 11 is short of the
  // fox's 15.
  void OpenProfile(const char* level = "11") {
    Boot(Json::Object({{"level", level}, {"coin", "150.0"}}),
         Json::Parse(R"({"remote": {"answer": "fail"}})"));
    Tap("_BtnProfile");
    Wait(1);
  }
  void TapCell(int id) {
    for (const ProfileItem* cell : Scenes::FindAll<ProfileItem>()) {
      if (cell->Id() != id) continue;
      const Vec3 centre = cell->GetNode().Position();
      // Node positions count up from the bottom and taps down from the top, so y is flipped within
      // a height of 2340: 2000 becomes 340.
      Do("tap", Json::Object({{"x", centre.x}, {"y", 2340 - centre.y}}));
    }
    Wait(0.6);
  }
  // Returns every marked cell, so comparing with a single id also proves that no other is marked.
  static std::vector<int> MarkedInUse() {
    std::vector<int> ids;
    for (const ProfileItem* cell : Scenes::FindAll<ProfileItem>()) {
      if (cell->m_Checked->IsActiveSelf()) ids.push_back(cell->Id());
    }
    return ids;
  }
  static IProfileService& Profile() { return IProfileService::Service(); }
};

TEST_F(ProfileTest, AvatarsAreBoughtOrLockedByLevel) {
  OpenProfile();
  TapCell(kFrogFor100);
  Tap("_BtnUnlockByCoin");
  Wait(1);
  EXPECT_EQ(Pref("coin"), "50.0");
  EXPECT_EQ(MarkedInUse(), std::vector{kFrogFor100});
  EXPECT_TRUE(HasText("Used"));

  TapCell(kLevel15Fox);
  EXPECT_TRUE(HasText("Unlock at level 15"));
  EXPECT_FALSE(HasButton("_BtnSave"));

  OpenProfile("15");
  EXPECT_EQ(Profile().IdAvatar(), kFrogFor100);
  TapCell(kLevel15Fox);
  Tap("_BtnSave");
  EXPECT_EQ(MarkedInUse(), std::vector{kLevel15Fox});

  TapCell(kPigFor300);
  Tap("_BtnUnlockByCoin");
  WaitForPopup("PopupShop");
  EXPECT_FALSE(Profile().IsContainAvatar(kPigFor300));
}

TEST_F(ProfileTest, ALentAvatarExpiresUnlessItIsAlsoOwned) {
  OpenProfile();
  // Two loans of 30 seconds add up to 60: the lion is still worn after 58 and gone after 63, when
  // avatar 1 takes over.
  Profile().OnAddTemporaryAvatar(kLimitedLion, 30);
  Profile().OnAddTemporaryAvatar(kLimitedLion, 30);
  ASSERT_TRUE(Profile().SetAvatar(kLimitedLion));
  Wait(58);
  EXPECT_EQ(MarkedInUse(), std::vector{kLimitedLion});
  Wait(5);
  EXPECT_EQ(MarkedInUse(), std::vector{1});

  // The cat is owned too, so only the loan ends and the avatar stays.
  Profile().OnAddTemporaryAvatar(kCat, 5);
  ASSERT_TRUE(Profile().SetAvatar(kCat));
  Wait(8);
  EXPECT_FALSE(Profile().IsContainAvatarTemporary(kCat));
  EXPECT_EQ(Profile().IdAvatar(), kCat);
}

TEST_F(ProfileTest, ANameIsKeptAsTypedAndNeverReadAsMarkup) {
  // A leading space, a letter outside ASCII and two tags all have to survive saving and display.
  const std::string name = " <br>Zoë<color=red>";
  OpenProfile();
  EXPECT_TRUE(HasText("Your Name"));
  Tap("_BtnChangeName");
  Tap("_BtnChangeName", "ChangeName_Popup");
  WaitForText("Invalid name");

  Tap("_IPFName");
  Do("type", Json::Object({{"text", name}}));
  Wait(0.6);
  Tap("_BtnChangeName", "ChangeName_Popup");

  OpenProfile();
  EXPECT_TRUE(HasText(name));
}

TEST_F(ProfileTest, RivalsGetTheDefaultLookWhereTheCandidatesRunOut) {
  Boot();
  const std::vector<int> looks = IProfileBots::Service().GetAvatarsVip(5);

  ASSERT_EQ(looks.size(), 5u);
  // Three candidates, with ids from 10 up, fill the first places; the other two fall back to
  // avatar 1.
  for (int i = 0; i < 3; ++i) EXPECT_GE(looks[i], kLimitedLion);
  EXPECT_EQ(looks[3], 1);
  EXPECT_EQ(looks[4], 1);
}

}  // namespace
}  // namespace boltara
