/*
 * Implements the fake game and the steps shared by the SDK tests. The constructor registers the
 * game's services and begins copying the platform's journal before StartSdk creates the ad master.
 * Touches go through the real input queue, and the query methods filter the journal or the tracked
 * records without changing their order.
 */
#include "sdk_test.h"

#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "ostra/service/ostra_ad_master.h"
#include "platform/journal.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara::ostra {

std::string FakeGame::GetRemoteConfigData(const std::string& key,
                                          const std::string& defaultValue) const {
  // An empty value counts as absent, which is how a test passes "no remote key".
  return isFetched && remote.contains(key) && !remote.at(key).empty() ? remote.at(key)
                                                                      : defaultValue;
}

void FakeGame::LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) {
  EXPECT_EQ(name, "ad_track");
  Json& record = tracked.emplace_back();
  // std::get throws if a parameter is not a string, so a value of another type cannot slip
  // through.
  for (const auto& [key, value] : parameters) record.Set(key, std::get<std::string>(value));
}

void FakeGame::SetUserProperty(const std::string& name, const std::string& value) {
  properties[name] = value;
}

SdkTest::SdkTest() {
  // One object serves four interfaces. The interstitial load permission is left out, and the
  // debugger test relies on that.
  ServiceLocator::Global()
      .Register<IRemoteConfig>(game)
      .Register<IFirebaseTracking>(game)
      .Register<IRemoveAdsStatus>(game)
      .Register<IAdRewardedLoadPermission>(game);
  Platform::Get().journal->onEntry.Subscribe(
      owner, [this](const Json& entry) { journal.push_back(entry); });
  // Without latency, loads are answered within a few frames, which the short Step counts in the
  // tests depend on.
  SetNetwork(R"({"latency": 0})");
}

void SdkTest::StartSdk(const std::string& provider) {
  // Has to be set before Init, which leads to the choice of provider.
  game.remote["ad_provider_key"] = provider;
  Scenes::KeepAlive().AddChild("Ads").Add<OstraAd_Master>().Init();
  Step(3);
}

void SdkTest::SetNetwork(std::string_view json) {
  Platform::Settings().Patch(Json::Object({{"ads", Json::Parse(json)}}));
}

void SdkTest::Tap(const std::string& name) {
  // Gives a screen opened just before the time to become touchable.
  Step(2);
  for (const auto& [node, point] : EventSystem::Clickables()) {
    if (node->Name() != name) continue;
    Input::QueueDown(0, point);
    Input::QueueUp(0, point);
    // Stops at the first match, the topmost, so a button of the same name underneath is not
    // touched.
    return Step(2);
  }
  FAIL() << "No touch reaches " << name;
}

void SdkTest::CloseAd() {
  Tap("btnClose");
  Step(3);
}

Node* SdkTest::Screen(const std::string& name) {
  Node* screen = Scenes::KeepAlive().Find(name);
  // A screen that exists but is switched off counts as not shown.
  return screen && screen->IsActiveSelf() ? screen : nullptr;
}

std::vector<Json> SdkTest::Calls(std::string_view call) const {
  std::vector<Json> entries = journal;
  std::erase_if(entries, [&](const Json& entry) { return entry["call"] != call; });
  return entries;
}

Texts SdkTest::Units(std::string_view call, const std::string& prefix) const {
  Texts units;
  for (const Json& entry : Calls(call)) {
    // Entries without a unit become empty strings: any prefix drops them, while the default empty
    // one keeps them.
    const std::string unit = entry["unit"].Or("");
    if (unit.starts_with(prefix)) units.push_back(unit.substr(prefix.size()));
  }
  return units;
}

std::vector<int> SdkTest::LoadTimes(const std::string& unit) const {
  std::vector<int> times;
  for (const Json& entry : Calls("load")) {
    // At 60 frames a second the division rounds down, so frame 359 still counts as second 5.
    if (entry["unit"] == unit) times.push_back(entry["frame"].AsInt() / 60);
  }
  return times;
}

Texts SdkTest::TrackedActions(std::string_view format) const {
  Texts actions;
  for (const Json& record : game.tracked) {
    if (record["ad_format"] == format) actions.push_back(record["action_name"].AsString());
  }
  return actions;
}

}  // namespace boltara::ostra
