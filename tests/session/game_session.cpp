/*
 * Runs the whole game in this process for a test and acts on it through driver commands. Start
 * goes through Prepare, which stops an earlier run and writes the preferences and the services
 * patch, then builds a new driver and listens to its log and journal. The waits step frames until
 * a condition holds, and the taps build on them. Commands, looks and waits need a started driver,
 * while the collected lines and errors outlive a restart.
 */
#include "session/game_session.h"

#include <cstdlib>
#include <ctime>

#include <filesystem>
#include <fstream>

#include "app/features.h"
#include "contracts/coins.h"
#include "driver/touch_player.h"
#include "engine/canvas/event_system.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "framework/showcase/showcase.h"
#include "platform/journal.h"
#include "platform/platform.h"
#include "platform/preferences/preference_file.h"

namespace boltara {
namespace {

constexpr int kFramesBetweenLooks = 5;

void WritePrefs(const std::string& path, const Json& prefs) {
  std::set<std::string> keys;
  PreferenceStore::Entries entries;
  for (const auto& [key, value] : prefs.Members()) {
    keys.insert(key);
    // Values are stored as text: a string goes in without quotes, and a number such as 11 as "11".
    entries[key] = value.IsString() ? value.AsString() : value.Dump();
  }
  PreferenceFile(path, PreferenceFile::Access::ReadWrite).Write(keys, entries);
}

Json WithoutSales(Json services) {
  Json remote = services["remote"], values = remote["values"];
  for (const char* key : {"scriptable_starter_pack", "scriptable_endless_Sale"}) {
    // A null is served for each of these sales that the test has not set itself.
    if (!values.Contains(key)) values.Set(key, nullptr);
  }
  return services.Set("remote", remote.Set("values", values));
}

Json WithoutEvents(const Json& prefs, const std::set<std::string>& awake) {
  Json quiet = prefs.IsNull() ? Json::Object() : prefs;
  for (const auto& [key, text] : FeatureShowcase().quiet) {
    // A value given by the test wins, a key named in awake is left alone, and the rest get their
    // quiet value.
    if (!quiet.Contains(key) && !awake.contains(key)) quiet.Set(key, text);
  }
  return quiet;
}

bool Any(const Json& list, const std::function<bool(const Json&)>& matches) {
  return std::ranges::any_of(list.Items(), matches);
}

}  // namespace

Json Serving(const Json& values) {
  return Json::Object({{"remote", Json::Object({{"values", values}})}});
}

GameSession::~GameSession() {
  Stop();
  if (!_zoneBefore) return;
  if (_zoneBefore->empty()) {
    unsetenv("TZ");
  } else {
    setenv("TZ", _zoneBefore->c_str(), 1);
  }
  tzset();
}

void GameSession::LiveIn(const std::string& zone) {
  if (!_zoneBefore) {
    // Just the first call remembers the zone, so a second one does not take the first one's zone
    // for the original. The text is copied because setenv may change what getenv points to.
    const char* before = std::getenv("TZ");
    _zoneBefore = before ? before : "";
  }
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

void GameSession::Prepare(const Json& prefs, const Json& services) {
  Stop();
  options.dataFolder = data.Path();
  if (options.assetsFolder.empty()) options.assetsFolder = BOLTARA_ASSETS_DIR;
  options.servicesFile = data.Path() + "/services_patch.json";
  const Json patch = withSales ? services : WithoutSales(services);
  // With sales on and no services given the patch is null, and an empty object is written for it.
  std::ofstream(options.servicesFile) << (patch.IsNull() ? "{}" : patch.Dump());
  WritePrefs(data.Path() + "/prefs.db", withEvents ? prefs : WithoutEvents(prefs, awake));
}

void GameSession::Start(const Json& prefs, const Json& services) {
  Prepare(prefs, services);
  // What the developer tools write to the desktop lands among the player's files.
  setenv("XDG_DESKTOP_DIR", data.Path().c_str(), 1);
  driver.emplace(options, now, LogLevel::Error);
  _journal.clear();
  // Lines logged while the driver was being built came before the subscription below, so they are
  // fetched here and sorted in the same way.
  const Json startUp = Do("log");
  for (const Json& line : startUp["log"].Items()) {
    _lines.push_back(line["text"].AsString());
    if (line["level"] == "error") _errors.push_back(_lines.back());
  }
  Log::OnLine().Subscribe(*driver, [this](LogLevel level, const std::string& text) {
    _lines.push_back(text);
    if (level == LogLevel::Error) _errors.push_back(text);
  });
  Platform::Get().journal->onEntry.Subscribe(
      *driver, [this](const Json& entry) { _journal.push_back(entry); });
  onStarted.Raise();
}

void GameSession::Boot(const Json& prefs, const Json& services) {
  Start(prefs, services);
  WaitUntil("the end of loading", [this] {
    const Json look = Look();
    return !look["loading"].AsBool() && (look["scene"] == "Menu" || look["state"] == "Playing");
  });
}

void GameSession::Stop() {
  // The game's clock is read while the driver lives and handed to the next one. With no driver
  // nothing is read, so a time that a test puts in now after Stop is kept.
  if (driver) now = DateTime::UtcNow();
  driver.reset();
}

void GameSession::EraseSave() {
  Stop();
  // The time that Stop read stays in now, so a fresh install does not turn the clock back.
  std::filesystem::remove_all(data.Path());
  std::filesystem::create_directory(data.Path());
}

Json GameSession::Do(std::string_view command, Json members) {
  // Set changes this copy of members, so the error below names the command as well.
  Json answer = driver->Execute(members.Set("do", command));
  if (answer.Contains("error")) throw std::runtime_error(members.Dump() + ": " + answer.Dump());
  return answer;
}

void GameSession::PatchServices(const Json& patch) {
  Do("services", Json::Object({{"patch", patch}}));
}

void GameSession::Wait(double seconds) { Do("wait", Json::Object({{"seconds", seconds}})); }

void GameSession::WaitUntil(const std::string& what, const std::function<bool()>& condition,
                            double seconds) {
  // At 60 frames a second the default 20 seconds are 1200 frames, looked at every 5: 240 rounds of
  // steps and a last check. A condition that already holds steps no frame.
  for (double left = seconds * 60; !condition(); left -= kFramesBetweenLooks) {
    if (left <= 0) {
      Json look = Look();
      look.Erase("board");
      throw std::runtime_error("Waited in vain for " + what + ": " + look.Dump());
    }
    for (int i = 0; i < kFramesBetweenLooks; ++i) driver->Step();
  }
}

void GameSession::WaitForPopup(const std::string& type) {
  WaitUntil(type, [&] { return HasPopup(type); });
}

void GameSession::WaitForText(const std::string& text) {
  WaitUntil(text, [&] { return HasText(text); });
}

void GameSession::WaitForPlay() {
  WaitUntil("play", [this] {
    const Json look = Look();
    return look["state"] == "Playing" && !look["loading"].AsBool();
  });
}

void GameSession::WaitForMenu() {
  WaitUntil("the menu", [this] {
    const Json look = Look();
    return look["scene"] == "Menu" && !look["loading"].AsBool();
  });
}

void GameSession::Tap(const std::string& name, const std::string& view) {
  WaitUntil(name, [&] { return HasButton(name, view); });
  Json members = Json::Object({{"name", name}});
  if (!view.empty()) members.Set("view", view);
  Do("tap", members);
}

void GameSession::TapIn(const std::string& node, const std::string& button) {
  WaitUntil(node + "/" + button, [&] {
    // The condition itself taps as soon as it finds the button, then returns at once, so the list
    // is not walked on after a tap that may change it.
    for (const auto& [clickable, point] : EventSystem::Clickables()) {
      if (clickable->Name() != button || clickable->Parent()->Name() != node) continue;
      // Taps count y from the opposite edge: on a screen 1920 high, a point at 500 is tapped at
      // 1420.
      Do("tap", Json::Object({{"x", point.x}, {"y", Screen::Size().y - point.y}}));
      return true;
    }
    return false;
  });
}

void GameSession::Drag(Vec2 from, Vec2 to, int frames) {
  TouchPlayer(*driver).Drag(from, to, frames);
}

void GameSession::PlayToWin() { PlayUntilPopup(true); }

void GameSession::PlayUntilStuck() { PlayUntilPopup(false); }

void GameSession::PlayUntilPopup(bool toWin) {
  if (!TouchPlayer(*driver).PlayUntilPopup(toWin ? TouchPlayer::Aim::Win
                                                 : TouchPlayer::Aim::Lose)) {
    throw std::runtime_error("The level does not end: " + Look().Dump());
  }
}

void GameSession::WatchAdvertisement() {
  WaitUntil("an advertisement", [this] { return HasButton("btnClose", "Advertisement"); });
  Wait(3.2);
  Tap("btnClose", "Advertisement");
}

bool GameSession::HasPopup(const std::string& type) {
  return Any(Look()["popups"], [&](const Json& popup) { return popup == type; });
}

bool GameSession::HasText(const std::string& text) {
  // The whole text has to match, unlike Logged, which finds a part of a line.
  return Any(Look()["texts"], [&](const Json& entry) { return entry["text"] == text; });
}

bool GameSession::HasButton(const std::string& name, const std::string& view) {
  return Any(Look()["buttons"], [&](const Json& button) {
    return button["name"] == name && (view.empty() || button["view"] == view);
  });
}

int GameSession::Coins() { return ICoinService::Service().GetCoin(); }

std::string GameSession::Pref(const std::string& key) {
  const Json value = Do("prefs")["prefs"][key];
  return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.Dump();
}

std::vector<Json> GameSession::Journal(const std::string& service) const {
  std::vector<Json> entries = _journal;
  std::erase_if(entries, [&](const Json& entry) { return !(entry["service"] == service); });
  return entries;
}

std::vector<Json> GameSession::Events(const std::string& name) const {
  std::vector<Json> events;
  for (const Json& entry : Journal("analytics")) {
    if (entry["call"] == "event" && entry["name"] == name) events.push_back(entry["params"]);
  }
  return events;
}

int GameSession::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(_lines, [&](const std::string& line) { return line.contains(text); }));
}

void GameSession::ForgetHistory() {
  Do("log");
  Do("stats");
  // Fresh vectors give their memory back, which clear() would keep. The errors stay, so TakeErrors
  // still returns what went wrong before.
  _journal = std::vector<Json>();
  _lines = std::vector<std::string>();
}

// The list is left empty, so each error is handed out once.
std::vector<std::string> GameSession::TakeErrors() { return std::exchange(_errors, {}); }

}  // namespace boltara
