/*
 * Checks that a list of JSON entries separated by '|' yields the usable gift codes and their
 * rewards.
 */
#include <gtest/gtest.h>

#include "features/gift_codes/gift_code_data.h"

namespace boltara {

namespace {

TEST(GiftCodeDataTest, UnusableEntriesAreSkippedAndTheFirstOfACodeWins) {
  const auto codes = ParseGiftCodes(
      R"({"code":"A","hammer":2,"clean":-1,"coin":100,"remove_ads":true}||junk|null|[1]|)"
      R"({"code":null,"coin":1}|{"coin":1}|{"code":"x\u007cy","coin":1}|{"code":"A","coin":5}|)"
      R"({"code":"B"})");
  ASSERT_EQ(codes.size(), 2);
  // Coins come first though the hammer leads in the text, the negative "clean" gives nothing, and
  // the later 5 coins are ignored.
  EXPECT_EQ(
      codes.at("A").Rewards(),
      (std::vector<GameRewardData>{
          {ERewardType::COIN, 100}, {ERewardType::REMOVE_ADS}, {ERewardType::BOOSTER_HAMMER, 2}}));
  EXPECT_TRUE(codes.at("B").Rewards().empty());
}

}  // namespace

}  // namespace boltara
