/*
 * Checks how configuration is read from JSON files, replaced by remote text and kept in
 * preferences. Each test writes small files into a temporary folder that serves as the asset root,
 * then reaches them by name, by type or as a service. Failures are half of the subject: what text
 * falls back to the default, which error a bad file gives, and that a failed load can be repeated.
 */
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/damaged_files.h"
#include "framework/config/remote_config_data.h"
#include "framework/config/scriptable_setting.h"
#include "framework/config/scriptable_values.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace boltara {

namespace {

struct Offer {
  int price = 0;
};
// Describes the members by name, which is how the "price" key of the JSON finds its field.
BOOST_DESCRIBE_STRUCT(Offer, (), (price))

class IPrices : public IService<IPrices> {};

// Reached in two ways, as its own type and through IPrices, and both have to lead to one object.
struct Prices : ScriptableSetting<Prices>, IPrices {
  std::vector<Offer> offers;
};
BOOST_DESCRIBE_STRUCT(Prices, (), (offers))

struct Prize {
  int coins = 0;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (coins))
void CheckLimits(const Prize& prize) { limits::AtLeast("coins", prize.coins, 0); }

// Refuses a list of exactly two after its values have been read, which gives the tests a failure
// that neither the JSON's shape nor a limit causes.
struct Prizes : GameConfig {
  std::vector<Prize> prizes;

 protected:
  void OnLoaded() override {
    if (prizes.size() == 2) throw std::logic_error("two prizes cannot share a day");
  }
};
BOOST_DESCRIBE_STRUCT(Prizes, (), (prizes))

struct ConfigTest : EngineTest {
  // The folder is a member, so it exists by the time this body asks for its path.
  ConfigTest() { Assets::SetRoot(folder.Path()); }
  void Write(const std::string& name, const std::string& text) {
    folder.Write("config/" + name + ".json", text);
  }

  TempFolder folder;
};

TEST_F(ConfigTest, RemoteTextIsParsedOrResetsToTheDefault) {
  // Numbers and booleans may have spaces around them, and a comma may stand for the decimal point,
  // but "1,000.5" with both signs falls back to the default. One bad element resets a whole array,
  // so "1||3" gives 4|5, while a string array keeps the empty piece. 99999999999 does not fit an
  // int.
  const struct {
    std::string type, defaultValue, remote, expected;
  } cases[] = {
      {"bool", "false", " tRUE ", "True"},
      {"bool", "false", "1", "False"},
      {"int", "7", " +12", "12"},
      {"int", "7", "12.5", "7"},
      {"int", "7", "99999999999", "7"},
      {"float", "2", "0,5", "0.5"},
      {"float", "2", "1,000.5", "2"},
      {"string", R"("a")", " b,c ", " b,c "},
      {"bool_array", "[]", "true|FALSE", "True|False"},
      {"int_array", "[4, 5]", "1||3", "4|5"},
      {"float_array", "[]", "0,5|1.25", "0.5|1.25"},
      {"string_array", "[]", "a||b", "a||b"},
  };
  for (int i = 0; const auto& c : cases) {
    // Each case gets a file name of its own, because an asset is shared by name and would keep the
    // type of the case before.
    const RemoteConfigData row{.value = std::to_string(i++)};
    Write(row.value, R"({"type": ")" + c.type + R"(", "defaultValue": )" + c.defaultValue + "}");
    row.Asset()->ParseValue(c.remote);
    EXPECT_EQ(row.Asset()->GetStringValue(), c.expected) << c.type << " from " << c.remote;
  }
  // None of these values is declared as saved, so parsing must leave no preference behind.
  EXPECT_TRUE(Preferences().All().empty());
}

TEST_F(ConfigTest, ASavedValueStartsFromItsLastAndIsSharedByName) {
  Write("price", R"({"type": "int", "defaultValue": 1, "saved": true, "prefKey": "p"})");
  Preferences().SetInt("p", 5);
  // The stored 5 wins over the default of 1.
  auto& price = Configs::Get<ScriptableInt>("price");
  EXPECT_EQ(price.Value(), 5);
  int heard = 0;
  price.RegisterOnValueChanged(owner, [&](int value) { heard = value; });
  Configs::GetValueAsset("price").ParseValue("9");
  EXPECT_EQ(heard, 9);
  EXPECT_EQ(Preferences().GetInt("p"), 9);
  // The name already belongs to an int, and asking for it as another type is refused.
  EXPECT_THROW(Configs::Get<ScriptableFloat>("price"), AssetError);
}

TEST_F(ConfigTest, ADeclaredRecordIsReachedByNameAndAsAService) {
  using OfferValue = ScriptableSerializable<Offer>;
  Write("offer", R"({"defaultValue": {"price": 3}, "saved": true, "prefKey": "o"})");
  // The file names no type, so until a type is declared for it the name cannot be loaded.
  EXPECT_THROW(Configs::GetValueAsset("offer"), AssetError);
  EXPECT_EQ(TakeErrors().size(), 1u);
  Configs::Declare<OfferValue>("offer");
  Configs::GetValueAsset("offer").ParseValue(R"({"price": 8})");
  EXPECT_EQ(Services::Get<OfferValue>().Value().price, 8);
  // A remote null brings back the default price of 3, and that value is saved in place of the 8.
  Configs::GetValueAsset("offer").ParseValue("null");
  EXPECT_EQ(Preferences().GetString("o"), R"({"price":3})");
}

TEST_F(ConfigTest, ALoadThatFailedIsTriedAgain) {
  Configs::Declare<Prices, IPrices>("Prices");
  // There is no file yet. The failure must not be remembered, or the repaired file further down
  // would not be read.
  EXPECT_THROW(Prices::gInstance(), std::runtime_error);
  Write("Prices", R"({"offers": [{"price": true}]})");
  EXPECT_THROW(IPrices::Service(), AssetError);
  EXPECT_EQ(TakeErrors().size(), 1u);
  Write("Prices", R"({"offers": [{"price": 4}]})");
  EXPECT_EQ(Prices::gInstance().offers.at(0).price, 4);
  EXPECT_EQ(&IPrices::Service(), &Prices::gInstance());
}

// Whatever fails in a load names the file, and the file is reported even where the caller goes on
// without it.
TEST_F(ConfigTest, AnyFailureOfALoadNamesTheFileAndReportsItAtOnce) {
  std::vector<std::string> reported;
  DamagedFiles::OnFound().Subscribe(owner,
                                    [&](const std::string& file) { reported.push_back(file); });
  // "Negative" has three prizes so that the refusal of two cannot be what stops it, and its bad
  // value sits second to show the index in the message.
  const struct {
    const char* name;
    const char* text;
    const char* error;
  } cases[] = {
      {"Sound", R"({"prizes": [{"coins": 5}]})", ""},
      {"Negative", R"({"prizes": [{}, {"coins": -5}, {}]})",
       R"(Asset "config/Negative.json": prizes[1].coins: expected 0 or more, not -5)"},
      {"Refused", R"({"prizes": [{}, {}]})",
       R"(Asset "config/Refused.json": two prizes cannot share a day)"},
      {"Unread", R"({"prizes": 3})", R"(Asset "config/Unread.json": prizes: expected an array)"},
  };
  std::vector<std::string> damaged;
  for (const auto& c : cases) {
    Write(c.name, c.text);
    std::string error;
    try {
      Configs::Get<Prizes>(c.name);
    } catch (const AssetError& refused) {
      error = refused.what();
      // Collected from the errors caught, so the comparison below also checks the order of the
      // reports.
      damaged.push_back("config/" + std::string(c.name) + ".json");
    }
    EXPECT_EQ(error, c.error) << c.name;
  }
  EXPECT_EQ(reported, damaged);
  // Each once, the reason before the stop.
  EXPECT_EQ(TakeErrors().size(), damaged.size());
}

}  // namespace

}  // namespace boltara
