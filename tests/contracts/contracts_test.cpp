/*
 * Checks the small rules that the contracts carry themselves: paying with coins, reading the
 * difficulty type from a remote value, reward labels and conversions, and turning a described
 * struct into text fields. The services come from a stub or a declared provider, so no real shop
 * or remote source takes part.
 */
#include "contracts/coins.h"
#include "contracts/event_record.h"
#include "contracts/game_reward_data.h"
#include "contracts/level_diff_type_provider.h"
#include "support/engine_test.h"

namespace boltara {

namespace {

using ContractsTest = EngineTest;

// CheckCoinEnoughAndConsume is not overridden, so the inherited rule runs on these plain members.
// ConsumeCoin itself makes no check and would go below zero.
struct Wallet : ICoinService, IShopService {
  bool IsFirstTimeCoinChange() const override { return true; }
  void SetCoin(int value) override { coins = value; }
  int GetCoin() const override { return coins; }
  void ConsumeCoin(int amount, const std::string&) override { coins -= amount; }
  void AddCoin(int amount, const std::string&) override { coins += amount; }
  Subscription RegisterOnCoinChange(const Object&, std::function<void(int, int)>) override {
    return {};
  }
  void ShowPopupShop() override { ++shopsOpened; }

  int coins = 10;
  int shopsOpened = 0;
};

TEST_F(ContractsTest, TooFewCoinsOpenTheShopAndSpendNothing) {
  // Registered as the shop, so that the coin check can find it when there are too few coins.
  auto& wallet = Services::Create<Wallet, IShopService>();
  EXPECT_FALSE(wallet.CheckCoinEnoughAndConsume(11, "revive"));
  EXPECT_TRUE(wallet.CheckCoinEnoughAndConsume(10, "revive"));
  EXPECT_EQ(wallet.coins, 0);
  EXPECT_EQ(wallet.shopsOpened, 1);
}

TEST_F(ContractsTest, TheDifficultyTypeFollowsItsRemoteValue) {
  LevelDiffTypeProvider::Declare();
  for (const auto& [text, type] :
       {std::pair("0", ELevelDiffType::Static), {"2", ELevelDiffType::Dynamic}}) {
    // One Declare serves both rounds, so the provider has to follow the value after each parse.
    Configs::GetValueAsset("scriptable_level_diff_type").ParseValue(text);
    EXPECT_EQ(Services::Get<IValueProvider<ELevelDiffType>>().ProvidedValue(), type);
  }
}

TEST(GameRewardData, LabelsAndConversions) {
  using enum ERewardType;
  // 1800 seconds read as 30m and 86400 as 1d. The avatar's label comes from its third value, not
  // its second, and a frame has no label.
  const std::pair<GameRewardData, const char*> labels[] = {{{COIN, 50}, "50"},
                                                           {{LIVE, 2}, "x2"},
                                                           {{INFINITY_LIVE, 1800}, "30m"},
                                                           {{FRAME, 4}, ""},
                                                           {{INFINITY_AVATAR, 4, 86400}, "1d"}};
  for (const auto& [reward, label] : labels) EXPECT_EQ(reward.GetAmount(), label);
  EXPECT_EQ(ToJsonText(GameRewardFactory::CreateBoosterRewardData(eBoosterType::Hammer, 2)),
            R"({"type":103,"amount":2,"value_1":0})");
  EXPECT_EQ(GameRewardExtension::ConvertToBoosterType(COIN), eBoosterType::None);
  // The two directions differ: a reward without a booster gives None, but a booster without a
  // reward throws.
  EXPECT_THROW(GameRewardExtension::ConvertToRewardType(eBoosterType::AddBox), std::out_of_range);
}

struct BoosterRecord {
  eBoosterType booster = eBoosterType::Drill;
  // Stays empty and is therefore left out of the record, while count appears even though it is 0.
  std::optional<std::string> unset;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterRecord, (), (booster, unset, count))

TEST(EventRecord, GivesTheMembersThatAreSetAsTexts) {
  EXPECT_EQ(EventRecord::Of(BoosterRecord()).fields,
            (decltype(EventRecord::fields){{"booster", "Drill"}, {"count", "0"}}));
}

}  // namespace

}  // namespace boltara
