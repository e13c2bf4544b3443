#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/features.h"
#include "contracts/game_reward_data.h"
#include "contracts/level_data.h"
#include "engine/assets/files.h"
#include "engine/core/scope_exit.h"
#include "engine/core/strings.h"
#include "features/remote_config/sdk_setting.h"
#include "framework/config/scriptable_variable.h"
#include "framework/showcase/showcase.h"
#include "platform/platform.h"
#include "platform/preferences/preference_file.h"
#include "platform/remote_values.h"
#include "stress/errands.h"
#include "stress/garbage.h"

namespace boltara {
namespace {

using Keys = std::set<std::string>;

constexpr const char* kProviderKey = "ad_provider_key";
constexpr const char* kProviders[] = {"1", "2", "4"};
// The short form spoils one key in so many at once, where the long form takes each by itself.
constexpr size_t kHands = 3;
// And one field of a record at a time, in so many fields for each kind where the long form takes
// every field.
constexpr size_t kSampledFields = 1;
// And of the configuration assets, drawn a golden ratio of the fields apart.
constexpr size_t kSampledConfigFields = 3;
constexpr size_t kSpread = 2654435761u;
constexpr double kDay = 86400;
// The home screen's way to each screen that claims, and what claims there.
constexpr const char* kHomeButtons[] = {"btnWinStreak",   "btnKeyCollection", "btnDuckRace",
                                        "btnPinataParty", "btnMagicCauldron", "btnBattlePass",
                                        "btnDailyReward", "btnDaily",         "btnWeeklyQuest"};
constexpr std::string_view kClaimWords[] = {"Claim", "claim", "Break"};
constexpr int kMostPresses = 6;
constexpr double kPressSeconds = 1.5;
// For the popups of the start to open.
constexpr double kSettleSeconds = 4;

// Notes which keys the game asks for.
class SpyOnRemoteValues final : public IRemoteValues {
 public:
  using Listener = std::function<void(const std::string& key, const std::string& text)>;

  SpyOnRemoteValues(std::unique_ptr<IRemoteValues> real, Listener listener)
      : _real(std::move(real)), _listener(std::move(listener)) {}

  void Fetch(std::function<void(FetchOutcome)> onDone) override { _real->Fetch(onDone); }
  void Activate(std::function<void()> onDone) override { _real->Activate(onDone); }
  RemoteValue GetValue(const std::string& key) const override {
    RemoteValue value = _real->GetValue(key);
    _listener(key, value.text);
    return value;
  }

 private:
  std::unique_ptr<IRemoteValues> _real;
  Listener _listener;
};

template <class Map>
Keys KeysOf(const Map& entries) {
  Keys keys;
  for (const auto& [key, value] : entries) keys.insert(key);
  return keys;
}

std::vector<Keys> Deal(const Keys& keys) {
  std::vector<Keys> hands(IsLongForm() ? keys.size() : kHands);
  for (size_t i = 0; const std::string& key : keys) hands[i++ % hands.size()].insert(key);
  return hands;
}

// A value that is stored as a number stays one where it can.
PreferenceStore::Value Spoil(const PreferenceStore::Value& sound, const Garbage& garbage) {
  if (const auto* text = std::get_if<std::string>(&sound)) return garbage.spoil(*text);
  const std::string spoilt = garbage.spoil("1");
  const auto whole = Parse<std::int64_t>(spoilt);
  if (whole && std::holds_alternative<std::int64_t>(sound)) return *whole;
  if (const auto real = Parse<double>(spoilt)) return *real;
  return spoilt;
}

class GarbageTest : public ErrandsTest, public testing::WithParamInterface<int> {
 protected:
  struct RemoteKey {
    std::string sound;
    // The advertisement provider under which it is read.
    std::string provider;
  };

  std::map<std::string, RemoteKey> FindRemoteKeys() {
    std::map<std::string, RemoteKey> found;
    const ScopeExit stop([this] { Stop(); });
    for (const char* provider : kProviders) {
      Start({}, Serving(Json::Object({{kProviderKey, provider}})));
      std::unique_ptr<IRemoteValues>& remote = Platform::Get().remoteValues;
      remote = std::make_unique<SpyOnRemoteValues>(
          std::move(remote), [&found, provider](const std::string& key, const std::string& text) {
            found.try_emplace(key, text, provider);
          });
      Wait(3);
      for (const RemoteConfigData& binding : Services::Get<IFirebaseSetting>().RemoteData()) {
        found.at(binding.key).sound = binding.Asset()->GetStringValue();
      }
      EraseSave();
    }
    return found;
  }

  // One player runs every errand. Each key that this ever writes is given with the longest value
  // that it had, so a reward on its way is among them; those that it only reads are put in `keys`.
  PreferenceStore::Entries FindPreferences(Keys& keys) {
    PreferenceStore::Entries found;
    const ScopeExit stop([this] { Stop(); });
    const auto note = [&found] {
      for (const auto& [key, value] : Preferences().All()) {
        const auto* text = std::get_if<std::string>(&value);
        const auto* kept = std::get_if<std::string>(&found[key]);
        if (!text || !kept || text->size() >= kept->size()) found[key] = value;
      }
    };
    for (const Errand& errand : Errands()) {
      // A feature's errand counts on its own save; the others share one.
      if (errand.showcase) EraseSave();
      Start(SaveFor(errand));
      Engine::On(Phase::Commit).Subscribe(*driver, note);
      Preferences().onRead = [&keys](std::string_view key) { keys.emplace(key); };
      FindWayOut();
      (this->*errand.run)();
      CollectEverything();
      latest = std::max(latest, DateTime::UtcNow());
    }
    for (const RemoteConfigData& binding : Services::Get<IFirebaseSetting>().RemoteData()) {
      const ScriptableBase& asset = *binding.Asset();
      if (asset.saved) found.try_emplace(asset.prefKey, asset.GetStringValue());
    }
    EraseSave();
    keys.merge(KeysOf(found));
    return found;
  }

  void WriteSave(const PreferenceStore::Entries& entries) {
    PreferenceFile(data.PathOf("prefs.db"), PreferenceFile::Access::ReadWrite)
        .Write(KeysOf(entries), entries);
  }

  void ExpectEachFieldSpoiltAlone(const PreferenceStore::Entries& sound);

  // The configuration files of the assets that the game runs on, by their names there.
  std::map<std::string, std::string> ConfigFiles() const {
    std::map<std::string, std::string> files;
    const std::filesystem::path root = options.assetsFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "config")) {
      if (entry.path().extension() != ".json") continue;
      files[entry.path().lexically_relative(root).generic_string()] =
          ReadFile(entry.path().string()).value();
    }
    return files;
  }

  void WriteAsset(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(WriteFile(options.assetsFolder + "/" + name, text)) << name;
  }

  bool StopsNaming(const std::string& file) {
    return std::ranges::any_of(Look()["texts"].Items(),
                               [&](const Json& text) { return text["text"] == file; });
  }

  // With the file damaged, the player starts on the day of every event, claims what the screens
  // offer and wins a level; or the game stops on a screen that names the file. Either way, no
  // reward takes from the player.
  void ExpectPlayedOrStoppedOver(const std::string& file, const Json& prefs) {
    now = latest;
    bool stopped = false;
    try {
      Start(prefs);
      Wait(kSettleSeconds);
      stopped = StopsNaming(file);
      if (!stopped) {
        PressEveryClaim();
        WinALevel();
      }
    } catch (const std::exception& error) {
      stopped = StopsNaming(file);
      if (!stopped) ADD_FAILURE() << error.what();
    }
    stopped = stopped || StopsNaming(file);
    fmt::print("  {}\n", stopped ? "stopped over it" : "played on");
    for (const EnumEntry& kind : EnumEntries<ERewardType>()) {
      EXPECT_EQ(Logged(std::string(kind.name) + " -"), 0) << "a reward of less than nothing";
    }
    if (!stopped) EXPECT_GE(Coins(), 0);
    EraseSave();
    if (stopped) {
      EXPECT_GT(Logged(file + " is damaged"), 0);
      TakeErrors();
    } else {
      ExpectNoErrorsBut({"Error getting data", "Failed to parse raw data",
                         "not found in GameRewardConfig", "which is not in the catalogue"});
    }
  }

  // The clock of the next start.
  DateTime latest = now;

  void ExpectALevelCanBeWon(const Json& prefs, const Json& services, bool pressClaims = false) {
    // Some errands have clocks of their own; the save must not lie in the future.
    now = latest;
    try {
      Start(prefs, services);
      if (pressClaims) PressEveryClaim();
      WinALevel();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    EraseSave();
    // A purchase that the store reports of a product the game does not sell stays with the store.
    ExpectNoErrorsBut({"Error getting data", "Failed to parse raw data",
                       "not found in GameRewardConfig", "which is not in the catalogue"});
  }

 private:
  // A claim button of the present screen, but one that first shows an advertisement.
  std::optional<Json> AClaim() {
    for (const Json& button : Look()["buttons"].Items()) {
      const std::string& name = button["name"].AsString();
      if (name.contains("Ads")) continue;
      if (std::ranges::any_of(kClaimWords,
                              [&](std::string_view word) { return name.contains(word); })) {
        return button;
      }
    }
    return std::nullopt;
  }

  void PressClaims() {
    for (int press = 0; press < kMostPresses; ++press) {
      const std::optional<Json> claim = AClaim();
      if (!claim) return;
      Do("tap", Json::Object({{"name", (*claim)["name"]}, {"view", (*claim)["view"]}}));
      Wait(kPressSeconds);
    }
  }

  // Presses what claims in the popups that open by themselves, such as the end of a run, then
  // opens each screen that the home screen leads to and does the same there. A way out that ends
  // in a level is left by a restart.
  void PressEveryClaim() {
    Wait(kSettleSeconds);
    PressClaims();
    for (const char* home : kHomeButtons) {
      FindWayOut();
      if (Look()["scene"] != "Menu") {
        Start();
        Wait(kSettleSeconds);
        FindWayOut();
      }
      if (!HasButton(home)) continue;
      Tap(home);
      Wait(kPressSeconds);
      PressClaims();
    }
    FindWayOut();
  }

  void WinALevel() {
    FindWayOut();
    if (HasButton("btnPlay")) {
      // Having no lives is a sound state, which time mends.
      Do("away", Json::Object({{"seconds", kDay}}));
      Wait(1);
      FindWayOut();
      Tap("btnPlay");
      WaitForPlay();
      FindWayOut();
    }
    PlayToWin();
    if (HasPopup("PopupRateStep1")) Tap("btnClose");
    WaitForPopup("PopupWin");
    FindWayOut();
  }
};

// The kinds of garbage are shared out among the cases.
constexpr int kCases = 2;
std::vector<Garbage> KindsOfCase(int number) {
  std::vector<Garbage> kinds;
  for (int i = 0; const Garbage& kind : KindsOfGarbage()) {
    if (i++ % kCases == number) kinds.push_back(kind);
  }
  return kinds;
}

// Each kind in one field of a record, with the rest sound, so that the record is read and its
// wild value reaches the screens; their claim buttons are pressed.
void GarbageTest::ExpectEachFieldSpoiltAlone(const PreferenceStore::Entries& sound) {
  std::vector<std::pair<std::string, FieldPath>> fields;
  for (const auto& [key, value] : sound) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) continue;
    for (FieldPath& path : FieldsOf(*text)) fields.emplace_back(key, std::move(path));
  }
  fmt::print("{} fields of records\n", fields.size());
  // On the day of every event, with the features awake rather than kept quiet, so that each
  // event's record is read by a running event and its screen can be opened.
  const Json everyEvent = LiveOnEveryEventDay();
  latest = now;
  for (size_t turn = 0; const Garbage& garbage : KindsOfCase(GetParam())) {
    const size_t count = IsLongForm() ? fields.size() : std::min(kSampledFields, fields.size());
    for (size_t i = 0; i < count; ++i) {
      // The short form's sample moves on with each kind, so that the cases cover different fields.
      const auto& [key, path] =
          fields[IsLongForm() ? i : (turn * kSampledFields + i) * 7919 % fields.size()];
      const std::optional<std::string> spoilt =
          SpoilField(std::get<std::string>(sound.at(key)), path, garbage);
      if (!spoilt) continue;
      SCOPED_TRACE(fmt::format("{} in {} of {}", garbage.name, ToString(path), key));
      PreferenceStore::Entries save = sound;
      for (const auto& [quietKey, quiet] : FeatureShowcase().quiet) save.erase(quietKey);
      save[key] = *spoilt;
      WriteSave(save);
      ExpectALevelCanBeWon(everyEvent, {}, true);
    }
    ++turn;
  }
}

TEST_P(GarbageTest, InThePreferences) {
  Keys keys;
  const PreferenceStore::Entries sound = FindPreferences(keys);
  // The records that the errands must still write, for their garbage to be tried.
  for (const char* key :
       {"owed_rewards", "booster_pending", "unclaimed_win_coins", "BattlePass",
        "DailyChallengeData", "DuckRace", "KeyCLT", "MagicCauldron", "PinataParty", "WinStreak",
        "daily_reward_save_data", "weekly_quest_save_data"}) {
    ASSERT_TRUE(sound.contains(key)) << "the errands no longer write " << key;
  }
  fmt::print("{} keys: {}\n", keys.size(), fmt::join(keys, " "));
  for (const Garbage& garbage : KindsOfCase(GetParam())) {
    for (const Keys& hand : Deal(keys)) {
      SCOPED_TRACE(fmt::format("{} in {}", garbage.name, testing::PrintToString(hand)));
      PreferenceStore::Entries save = sound;
      for (const std::string& key : hand) save[key] = Spoil(save[key], garbage);
      WriteSave(save);
      ExpectALevelCanBeWon({}, {});
    }
  }
  ExpectEachFieldSpoiltAlone(sound);
}

// Each kind in one field of every configuration asset at a time, the rest sound, as for the records
// of the save; the short form takes a sample of the fields that moves on with each kind.
TEST_P(GarbageTest, InTheConfigurations) {
  const std::map<std::string, std::string> sound = ConfigFiles();
  std::vector<std::pair<std::string, FieldPath>> fields;
  for (const auto& [file, text] : sound) {
    for (FieldPath& path : FieldsOf(text)) fields.emplace_back(file, std::move(path));
  }
  fmt::print("{} fields of {} configuration files\n", fields.size(), sound.size());
  ASSERT_GT(fields.size(), 500u);
  const Json everyEvent = LiveOnEveryEventDay();
  latest = now;
  for (size_t turn = 0; const Garbage& garbage : KindsOfCase(GetParam())) {
    const size_t count = IsLongForm() ? fields.size() : kSampledConfigFields;
    for (size_t i = 0; i < count; ++i) {
      // The short form's sample is spread over the files, and differs between kinds and cases.
      const size_t drawn = (turn * kCases + GetParam()) * kSampledConfigFields + i + 1;
      const auto& [file, path] = fields[IsLongForm() ? i : drawn * kSpread % fields.size()];
      const std::optional<std::string> spoilt = SpoilField(sound.at(file), path, garbage);
      if (!spoilt) continue;
      const std::string trace = fmt::format("{} in {} of {}", garbage.name, ToString(path), file);
      SCOPED_TRACE(trace);
      fmt::print("{}\n", trace);
      WriteAsset(file, *spoilt);
      ExpectPlayedOrStoppedOver(file, everyEvent);
      WriteAsset(file, sound.at(file));
    }
    ++turn;
  }
}

TEST_P(GarbageTest, InTheRemoteValues) {
  const std::map<std::string, RemoteKey> sound = FindRemoteKeys();
  fmt::print("{} keys\n", sound.size());
  // On a day on which every feature that the values configure runs, and reads them.
  const Json save = LiveOnEveryEventDay();
  latest = now;
  for (const Garbage& garbage : KindsOfCase(GetParam())) {
    for (int turn = 0; const Keys& hand : Deal(KeysOf(sound))) {
      SCOPED_TRACE(fmt::format("{} in {}", garbage.name, testing::PrintToString(hand)));
      const std::string provider =
          hand.size() == 1 ? sound.at(*hand.begin()).provider : kProviders[turn++ % 3];
      Json values = Json::Object({{kProviderKey, provider}});
      for (const std::string& key : hand) values.Set(key, garbage.spoil(sound.at(key).sound));
      ExpectALevelCanBeWon(save, Serving(values));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GarbageTest, testing::Range(0, kCases));

}  // namespace
}  // namespace boltara
