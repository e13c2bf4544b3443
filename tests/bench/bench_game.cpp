/*
 * Boots the game on a copy of the built assets, at a fixed player level and date, and measures the
 * CPU time of its frames. The constructor clears the popups and checks the home screen's buttons;
 * the Play methods then load a board and return the times of the frames until it is in play.
 * Frames are counted in Step, which gives the listed times their numbers. BusyPlayer makes the
 * moves on a board that is being played.
 */
#include "bench/bench_game.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/level_file/level_file.h"
#include "contracts/game_controller.h"
#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "contracts/scene_flow.h"
#include "driver/look.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "level_tool/level_maker.h"
#include "platform/preferences/preference_file.h"

namespace boltara {
namespace {

// A hard one, which has more to draw, and past the unlock of every feature.
constexpr int kPlayerLevel = 50;
constexpr int kBootFrames = 300;
// StepUntil throws after this many frames, so a game that is stuck ends the run instead of hanging
// it.
constexpr size_t kMostFrames = 60'000;
constexpr int kMostFramesToReach = 20 * Time::kMaxFrameRate;

// The second day of the events' cycle: the key collection, duck race, pinata party and magic
// cauldron run. No day of the calendar has the win streak too, so its remote days are moved.
const DateTime kEveryEventDay(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc);
constexpr const char* kWinStreakKey = "scriptable_wtk";
constexpr const char* kWinStreakDays =
    R"({"IsEnable":true,"LevelUnlock":21,"ScheduleEvents":[{"startDate":0,"endDate":6}]})";

constexpr const char* kSwingingBoard = R"({"screws":300,"colors":8,"radius":4.2,"parts":[
"core: cyl 1.2,.9 at 0,-2,0 sand ; rep 5 0,1,0",
"mid: cyl 1.8,.95 wall .3 arc -28,28 at 0,-2,0 mint ; ring 6 rep 5 0,1,0",
"out: cyl 2.6,.95 wall .3 arc -20,20 at 0,-2,0 coral ; ring 8 rep 5 0,1,0",
"bar: box .7,.8,.2 at 0,-2,-2.9 sky + ball .15 at .25,-1.7,-3 ; ring 12 rep 5 0,1,0 | 2",
"top: dome 2,.8 at 0,2.6,0 lemon + torus 2,.15 at 0,2.7,0"]})";

// Eight rings of the same parts in place of five, and larger, so that they have room for 1,002.
constexpr const char* kThousandScrews =
    R"({"screws":1002,"colors":8,"scale":1.3,"inner":0.5,"parts":[
"core: cyl 1.2,.9 at 0,-3.5,0 sand ; rep 8 0,1,0",
"mid: cyl 1.8,.95 wall .3 arc -28,28 at 0,-3.5,0 mint ; ring 6 rep 8 0,1,0",
"out: cyl 2.6,.95 wall .3 arc -20,20 at 0,-3.5,0 coral ; ring 8 rep 8 0,1,0",
"bar: box .7,.8,.2 at 0,-3.5,-2.9 sky + ball .15 at .25,-3.2,-3 ; ring 12 rep 8 0,1,0 | 2",
"top: dome 2,.8 at 0,4.1,0 lemon"]})";

bool IsPlaying() {
  const IGameController* controller = IGameController::TryGet();
  return controller && controller->State() == GameState::Playing;
}

double Milliseconds(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// CPU time leaves out the spells in which the thread sleeps or waits for a processor.
double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

// Adds up all threads of the process, so it can grow faster than the wall clock.
double ProcessMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

// Picks a measured time without interpolating: with 11 frames a share of 0.95 gives 9.5, cut to
// index 9 of the sorted times. It sorts a copy, since the list's own order is that of the frames.
// The share runs from 0 to 1, and the list must not be empty.
double FrameTimes::Percentile(double share) const {
  std::vector<double> sorted = *this;
  std::ranges::sort(sorted);
  return sorted.at(static_cast<size_t>(share * static_cast<double>(size() - 1)));
}

BenchGame::BenchGame(glm::ivec2 size) {
  _assets.CopyFrom(kBuiltAssets);
  // Written through a temporary that is gone before the driver starts on the same folder, so the
  // game finds the level and the event's days at boot.
  PreferenceFile(_data.PathOf("prefs.db"), PreferenceFile::Access::ReadWrite)
      .Write({"level", kWinStreakKey},
             {{"level", std::to_string(kPlayerLevel)}, {kWinStreakKey, kWinStreakDays}});
  _driver.emplace(
      GameOptions{.dataFolder = _data.Path(), .assetsFolder = _assets.Path(), .size = size},
      kEveryEventDay, LogLevel::Error);
  Wait(kBootFrames);
  // The events' start popups and the sales that greet a player would stay open over everything
  // that is measured.
  // that is measured. The season pass's greeting walks through a tutorial, whose pointer is
  // followed once it has come.
  while (!DescribeGame()["popups"].Items().empty()) {
    Wait(Time::kMaxFrameRate);
    // Each round taps one button: the tutorial's if it can be reached, otherwise the close button,
    // for which Tap waits.
    Tap(CanReach("tutorialButton") ? "tutorialButton" : "btnClose");
  }
  for (const std::string& button : EventButtons()) {
    if (!CanReach(button)) throw std::runtime_error("the home screen has no " + button);
  }
}

const std::vector<std::string>& BenchGame::EventButtons() {
  static const std::vector<std::string> buttons = {
      "btnWinStreak",     "btnKeyCollection", "btnDuckRace",    "btnPinataParty",
      "btnMagicCauldron", "btnDailyReward",   "btnWeeklyQuest", "btnDaily"};
  return buttons;
}

// Times the action, the game's step and the renderer's preparation together, in milliseconds of
// this thread. Work done on other threads is not included.
double BenchGame::Step(const Action& action) {
  ++_frames;
  const double start = ThreadMilliseconds();
  Call(action);
  _driver->Step();
  _driver->GetRenderer().Prepare();
  return ThreadMilliseconds() - start;
}

FrameTimes BenchGame::StepUntil(const std::function<bool()>& condition) {
  FrameTimes times;
  // Step raises the count before it runs, so the next frame has this number.
  times.first = _frames + 1;
  // Tested before the first step, so a condition that already holds gives an empty list.
  while (!condition()) {
    if (times.size() == kMostFrames) throw std::runtime_error("the game does not go on");
    times.push_back(Step());
  }
  return times;
}

void BenchGame::Wait(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

bool BenchGame::CanReach(const std::string& button) {
  return std::ranges::any_of(DescribeButtons().Items(),
                             [&](const Json& entry) { return entry["name"] == button; });
}

// Lets frames pass before and after the tap, and in between waits for the button to come within
// reach. If that wait runs out the tap is sent all the same, and an error in the driver's answer
// becomes the exception.
void BenchGame::Tap(const std::string& button) {
  Wait(Time::kMaxFrameRate);
  for (int frame = 0; frame < kMostFramesToReach && !CanReach(button); ++frame) Step();
  const Json answer = _driver->Execute(Json::Object({{"do", "tap"}, {"name", button}}));
  if (answer.Contains("error")) throw std::runtime_error(answer["error"].AsString());
  Wait(Time::kMaxFrameRate);
}

int BenchGame::LargestLevel() const {
  std::vector<size_t> screws;
  for (const LevelConfig& level : ILevelDatabase::Service().GetLevels()) {
    screws.push_back(LoadLevelFile(level.levelTemplate).screws.size());
  }
  // Of equal counts the first wins. Levels count from 1, so the largest at index 4 is level 5.
  return static_cast<int>(std::ranges::max_element(screws) - screws.begin()) + 1;
}

// Gives the addresses of all levels, or those that BOLTARA_BENCH_LEVELS names, in its order. Names
// are split at commas and not trimmed, so a space after a comma becomes part of the name and an
// unknown name throws.
std::vector<std::string> BenchGame::FixedLevels() {
  std::vector<std::string> levels;
  for (const LevelConfig& level : ILevelDatabase::Service().GetLevels()) {
    levels.push_back(level.levelTemplate);
  }
  const char* chosen = std::getenv("BOLTARA_BENCH_LEVELS");
  if (!chosen) return levels;
  std::vector<std::string> named;
  std::istringstream list(chosen);
  for (std::string name; std::getline(list, name, ',');) {
    if (std::ranges::find(levels, name) == levels.end()) {
      throw std::runtime_error("there is no fixed level " + name);
    }
    named.push_back(name);
  }
  return named;
}

FrameTimes BenchGame::PlayLargestLevel() {
  return Play(ILevelCollection::Service().GetLevel(LargestLevel()).levelTemplate);
}

FrameTimes BenchGame::PlaySwingingBoard() { return PlayMade("swinging_board", kSwingingBoard); }

FrameTimes BenchGame::PlayThousandScrews() { return PlayMade("thousand_screws", kThousandScrews); }

FrameTimes BenchGame::PlayMade(const std::string& address, const char* description) {
  // The file has to exist before Play, which hands the game nothing but the address.
  _assets.Write("levels/" + address + ".json", MakeLevel(description).text);
  return Play(address);
}

FrameTimes BenchGame::Play(const std::string& address) {
  const Task<> change = IMainController::Service().PlayLevel(kPlayerLevel);
  // Set after the call to PlayLevel, so that nothing the call sets replaces it, and before the
  // first step of the wait.
  GlobalData::SetLevelAssetReference(address);
  // Waits for both, the end of the scene change and a controller that says it is playing.
  return StepUntil([&] { return change.IsDone() && IsPlaying(); });
}

// Writes a row for each frame, numbered from the list's first: if that is 301, the third row is
// frame 303. It does nothing unless BOLTARA_BENCH_FRAMES names a file, and appends, so that
// several lists can share one.
void ListFrames(const std::string& line, const std::string& whose, const std::string& what,
                const FrameTimes& frames) {
  const char* path = std::getenv("BOLTARA_BENCH_FRAMES");
  if (!path) return;
  std::ofstream list(path, std::ios::app);
  for (size_t i = 0; i < frames.size(); ++i) {
    list << fmt::format("{} {} {} {} {:.3f}\n", line, whose, what, frames.first + i, frames[i]);
  }
}

void BusyPlayer::Act() {
  constexpr int kFramesPerMove = 15;
  // Runs on every call with the spin drawn last, so the board keeps turning between moves.
  IRotateService::Service().Rotate(_spin);
  if (Time::Frame() % kFramesPerMove != 0) return;
  _spin = {_rng.Range(-15.0f, 15.0f), _rng.Range(-8.0f, 8.0f)};

  const DovezList& screws = Services::Get<Level>().Screws();
  // Starts at a random screw and goes round once: with 10 screws and a start at 7 the order is 7,
  // 8, 9, 0 and on to 6. The list must not be empty, as its size is the divisor.
  const size_t first = _rng.Next() % screws.size();
  for (size_t i = 0; i < screws.size(); ++i) {
    const Ref<Dovez>& screw = screws[(first + i) % screws.size()];
    if (!screw || screw->State() != DovezState::Idle || !screw->BlockScrews().empty()) continue;
    // The screw is collected only when TryMoveBox returns false. Either way the turn ends here,
    // with one move at most.
    if (!screw->TryMoveBox()) screw->Run(IAwesomeBoxService::Service().CollectDovez(screw));
    return;
  }
}

bool BusyPlayer::IsDone() {
  // Asked first, so the Level is looked up only while a game is being played.
  return !IsPlaying() ||
         std::ranges::none_of(Services::Get<Level>().Screws(), [](const Ref<Dovez>& screw) {
           return screw && screw->State() == DovezState::Idle;
         });
}

}  // namespace boltara
