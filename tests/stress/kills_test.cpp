#include <map>

#include <fmt/core.h>

#include "contracts/boosters.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "contracts/profile.h"
#include "engine/core/enum_name.h"
#include "engine/core/rng.h"
#include "engine/core/time.h"
#include "platform/preferences/preference_store.h"
#include "stress/drive_process.h"
#include "stress/errands.h"

namespace boltara {
namespace {

using Frame = std::int64_t;

constexpr int kLongestCommandFrames = 2;
// About what a frame that saves takes, so that the kill lands before, in and after the commit.
constexpr float kLongestReprieveSeconds = 0.002f;

// An errand is played once in this process, to record its commands. They are then replayed to a
// process that is killed on the way, and what it leaves is started here again.
class Kills : public ErrandsTest, public testing::WithParamInterface<ErrandsTest::Errand> {
 protected:
  struct Gain {
    Frame begins = 0, isSure = 0;
    // What the player has once it has been collected.
    std::string wealth;
  };

  void Install() {
    EraseSave();
    now = _start;
    Prepare(SaveFor(GetParam()));
  }

  void Record() {
    Install();
    Start();
    driver->onCommand.Subscribe(*driver, [this](const Json& command) {
      const std::string& name = command["do"].AsString();
      if (name != "look" && name != "wait") _script[Time::Frame()] = command;
    });
    Engine::On(Phase::Commit).Subscribe(*driver, [this, last = Preferences().All()]() mutable {
      if (gains.size() > 1 && last != Preferences().All()) savingFrames.push_back(Time::Frame());
      last = Preferences().All();
    });
    gains.emplace_back();
    CollectEverything();
    gains.front().wealth = Wealth();
    (this->*GetParam().run)();
    CollectEverything();
    gains.back().wealth = Wealth();
    lastFrame = Time::Frame();
  }

  // Gives the frame up to which the process is known to have run.
  Frame Replay(Frame lastSureFrame, std::optional<float> reprieve) {
    Install();
    DriveProcess process({"--data", options.dataFolder, "--assets", options.assetsFolder, "--seed",
                          std::to_string(options.seed), "--now", now.ToIso()});
    Frame frame = 0;
    while (frame < lastSureFrame) {
      process.Send(CommandAt(frame, lastSureFrame));
      frame = process.Receive()["frame"].AsLong();
    }
    now = now.AddSeconds(static_cast<double>(lastFrame) / Time::kMaxFrameRate);
    if (!reprieve) return frame;

    process.Send(CommandAt(frame, frame + 1));
    const SystemClock clock;
    for (const double end = clock.SteadySeconds() + *reprieve; clock.SteadySeconds() < end;) {
    }
    return frame;
  }

  std::string WealthAfterRestart() {
    Start();
    CollectEverything();
    return Wealth();
  }

  // A gain is there whole or not at all.
  std::vector<std::string> PossibleWealth(Frame killedAfter) const {
    std::vector<std::string> possible;
    for (const Gain& gain : gains) {
      if (gain.isSure <= killedAfter) possible.clear();
      if (gain.begins < killedAfter + kLongestCommandFrames) possible.push_back(gain.wealth);
    }
    return possible;
  }

  // The first stands for the start of the errand.
  std::vector<Gain> gains;
  std::vector<Frame> savingFrames;
  Frame lastFrame = 0;

 private:
  void OnGainBegins() override { gains.push_back({.begins = Time::Frame()}); }
  void OnGainIsSure() override { gains.back().isSure = Time::Frame(); }

  Json CommandAt(Frame frame, Frame limit) const {
    const auto next = _script.lower_bound(frame);
    if (next != _script.end() && next->first == frame) return next->second;
    const Frame until = next == _script.end() ? limit : std::min(next->first, limit);
    return Json::Object({{"do", "wait"}, {"frames", until - frame}});
  }

  static std::string Wealth() {
    std::string wealth = fmt::format("level {}, {} coins, {} lives",
                                     ILevelPersistentDataService::Service().GetCurrentLevel(),
                                     Coins(), ILiveService::Service().LiveLeft());
    wealth += fmt::format(", avatar {}", IProfileService::Service().IdAvatar());
    for (const eBoosterType type : EnumValues<eBoosterType>()) {
      if (type == eBoosterType::None) continue;
      wealth += fmt::format(", {} {}", IBoosterPersistentData::Service().GetBoosterAmount(type),
                            EnumName(type));
    }
    return wealth;
  }

  const DateTime _start = now;
  std::map<Frame, Json> _script;
};

TEST_P(Kills, NeitherLoseNorDoubleAnything) {
  options.seed = FirstSeed();
  Record();
  // A gain that a later one builds on is never seen by itself in an unbroken run.
  for (Gain& gain : gains) {
    if (!gain.wealth.empty()) continue;
    Replay(gain.isSure, std::nullopt);
    gain.wealth = WealthAfterRestart();
  }
  for (size_t i = 1; i < gains.size(); ++i) ASSERT_NE(gains[i].wealth, gains[i - 1].wealth);

  Rng rng(options.seed + lastFrame);
  for (int kill = 0; kill < ByForm(3, 23); ++kill) {
    // The first as soon as the gain is sure; then by turns in a frame that saves, and anywhere.
    const Frame saving = savingFrames.at(rng.Range(0, static_cast<int>(savingFrames.size())));
    const Frame any = rng.Range(static_cast<int>(gains[1].begins), static_cast<int>(lastFrame));
    const Frame moment = kill == 0 ? gains.back().isSure : kill % 2 == 1 ? saving - 1 : any;
    const Frame frame = Replay(moment, rng.Range(0.0f, kLongestReprieveSeconds));
    SCOPED_TRACE(fmt::format("killed after frame {}", frame));

    const std::string wealth = WealthAfterRestart();
    const std::vector<std::string> possible = PossibleWealth(frame);
    EXPECT_EQ(std::ranges::count(possible, wealth), 1)
        << wealth << " is none of " << testing::PrintToString(possible);
    if (kill == 0 || IsLongForm()) EXPECT_EQ(WealthAfterRestart(), wealth) << "a second start";
  }
}

INSTANTIATE_TEST_SUITE_P(Errand, Kills, testing::ValuesIn(ErrandsTest::Errands()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace boltara
