#include <deque>
#include <functional>
#include <set>

#include <fmt/core.h>

#include "devtools/console/mobile_cheat.h"
#include "engine/core/time.h"
#include "stress/fidget.h"
#include "stress/stress_test.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

// A fresh install, each booster's lesson, the first sales, the rating prompt and the last level.
constexpr int kStartLevels[] = {1, 12, 7, 14, 3, 39, 9, 100, 5, 52};
constexpr const char* kCoins[] = {"5000.0", "100.0", "0.0"};
constexpr size_t kCommandsShown = 25;
constexpr int kSpellsPerRestart = 10;
// Of the seeds on the day of every event, one in so many opens the developer console now and then,
// and one in so many lives in a far time zone.
constexpr int kConsoleSeeds = 2;
constexpr int kFarZoneSeeds = 3;
constexpr int kSpellsPerConsoleVisit = 4;
constexpr const char* kFarZone = "Pacific/Kiritimati";

class RandomTouches : public StressTest, public testing::WithParamInterface<int> {
 protected:
  void Launch(const Json& prefs) {
    Start(prefs, Fidget::UnreliableServices(rng));
    driver->onCommand.Subscribe(*driver, [this](const Json& command) {
      _lastCommands.push_back(fmt::format("{} {}", Time::Frame(), command.Dump()));
      if (_lastCommands.size() > kCommandsShown) _lastCommands.pop_front();
    });
    Engine::On(Phase::Commit).Subscribe(*driver, [this] { NoteFrame(); });
  }

  void ExpectOnlyOutages() {
    if (!opensConsole) {
      return ExpectNoErrorsBut({"Force update check cancelled", "Could not resolve all Firebase",
                                "RemoteConfig data fetch timeout"});
    }
    // The console's buttons show an advertisement without asking whether one is ready, and the ad
    // network, when it has not started, says so in an error line.
    ExpectNoErrorsBut({"Force update check cancelled", "Could not resolve all Firebase",
                       "RemoteConfig data fetch timeout", "[Ads] Rewarded is not initialized",
                       "[Ads] Interstitial is not initialized", "[Ads] Interstitial is not ready"});
  }

  void TearDown() override {
    fmt::print("{} s of game time, to level {}, through:", frames / Time::kMaxFrameRate,
               driver ? Pref("level") : "?");
    for (const std::string& popup : _popupsSeen) fmt::print(" {}", popup);
    fmt::print("\n");
    Reached().merge(_popupsSeen);
    StressTest::TearDown();
    if (!HasFailure()) return;
    for (const std::string& command : _lastCommands) fmt::print("{}\n", command);
  }

  static void TearDownTestSuite() {
    fmt::print("{} popups reached by the seeds together:", Reached().size());
    for (const std::string& popup : Reached()) fmt::print(" {}", popup);
    fmt::print("\n");
    Reached().clear();
  }

  // Plays for as long as the form has, closing the game now and then; `visit` may open more.
  void PlayFor(int minutes, const std::function<void()>& visit = {}) {
    const int framesToPlay = minutes * 60 * Time::kMaxFrameRate;
    while (frames < framesToPlay && !HasFailure()) {
      if (visit) visit();
      Fidget(*driver, rng.Next()).Play(rng.Range(5, 45));
      FindWayOut();
      ExpectOnlyOutages();
      ForgetHistory();
      if (rng.Range(0, kSpellsPerRestart) != 0) continue;
      // The app is closed in the middle of things.
      Fidget(*driver, rng.Next()).Play(rng.Range(1, 10));
      Launch({});
    }
    ExpectOnlyOutages();
  }

  Rng rng{static_cast<std::uint64_t>(GetParam())};
  int frames = 0;
  bool opensConsole = false;

 private:
  void NoteFrame() {
    if (++frames % 10 != 0 || !IPopupContainer::TryGet()) return;
    for (const Popup* popup : IPopupContainer::Service().ActivePopups()) {
      _popupsSeen.insert(TypeName(typeid(*popup)));
    }
  }

  static std::set<std::string>& Reached() {
    static std::set<std::string> reached;
    return reached;
  }

  std::deque<std::string> _lastCommands;
  std::set<std::string> _popupsSeen;
};

TEST_P(RandomTouches, NeverBreakTheGameOrLeaveItStuck) {
  const size_t seed = GetParam();
  options.seed = seed;
  // Small levels end often, which is where most of the screens are.
  if (seed % 4 >= 2) UseSmallLevels();
  if (seed % 5 == 0) options.size = {1080, 1920};
  Launch(Json::Object({{"level", kStartLevels[(seed - 1) % std::size(kStartLevels)]},
                       {"coin", kCoins[seed % std::size(kCoins)]}}));

  PlayFor(ByForm(2, 30));
}

// The same player on the day on which every live feature runs, with its popups and buttons.
class RandomTouchesInEveryEvent : public RandomTouches {};

TEST_P(RandomTouchesInEveryEvent, NeverBreakTheGameOrLeaveItStuck) {
  const int seed = GetParam();
  options.seed = seed;
  if (seed % 2 == 0) UseSmallLevels();
  if (seed % kFarZoneSeeds == 0) LiveIn(kFarZone);
  opensConsole = seed % kConsoleSeeds == 1;
  Json prefs = LiveOnEveryEventDay();
  Launch(prefs.Set("coin", kCoins[seed % std::size(kCoins)]));
  PlayFor(ByForm(2, 30), [this] {
    if (!opensConsole || rng.Range(0, kSpellsPerConsoleVisit) != 0) return;
    Fidget(*driver, rng.Next()).OpenConsole();
    Fidget(*driver, rng.Next()).Play(rng.Range(5, 45));
    ExpectOnlyOutages();
    // The console's modes and scenes are the developer's, which last until the next start; it is
    // locked again, so that only its gesture opens it.
    Launch(Json::Object({{MobileCheat::kPrefKey, "false"}}));
  });
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomTouches,
                         testing::Range(FirstSeed(), FirstSeed() + ByForm(6, 20)),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Seed, RandomTouchesInEveryEvent,
                         testing::Range(FirstSeed(), FirstSeed() + ByForm(3, 12)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace boltara
