#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/core/rng.h"
#include "support/temp_folder.h"

namespace boltara {

inline constexpr const char* kBuiltAssets = BOLTARA_BUILD_DIR "/assets";

// The processor time that this thread has had, which other programs do not distort.
double ThreadMilliseconds();
// The same of all threads.
double ProcessMilliseconds();

// Milliseconds, one for each frame.
struct FrameTimes : std::vector<double> {
  // The number of the first of them among all frames of the run, which is also the number of a
  // callgrind dump taken after each step (`--dump-after='boltara::BenchGame::Step*'`).
  size_t first = 0;

  // 0.5 is the median, 1 the worst.
  double Percentile(double share) const;
};

// The whole game of a player who is past every tutorial, at the home screen, on a day on which
// every timed event runs.
class BenchGame {
 public:
  explicit BenchGame(glm::ivec2 size = {1080, 2340});

  // The feature buttons that the home screen shows on that day.
  static const std::vector<std::string>& EventButtons();

  // One frame, with whatever the action does before it. Answers the game's own work: this thread's
  // processor time up to the gathered picture.
  double Step(const Action& action = {});
  // The frames stepped so far.
  size_t Frames() const { return _frames; }
  FrameTimes StepUntil(const std::function<bool()>& condition);
  void Wait(int frames);
  // Waits until the button can be reached, then taps it, with a second before and after for the
  // screen to settle.
  void Tap(const std::string& button);
  static bool CanReach(const std::string& button);
  Driver& GetDriver() { return *_driver; }

  // Each answers the frames from the request to the end of the intro.
  FrameTimes Play(const std::string& address);
  FrameTimes PlayLargestLevel();
  // A board of 300 screws, with many parts that hang on two.
  FrameTimes PlaySwingingBoard();
  // The same kind of board with 1,002 screws.
  FrameTimes PlayThousandScrews();

  // Of the fixed levels, the one with the most screws.
  int LargestLevel() const;
  // All of them, or those that BOLTARA_BENCH_LEVELS names, separated by commas.
  static std::vector<std::string> FixedLevels();

 private:
  FrameTimes PlayMade(const std::string& address, const char* description);

  size_t _frames = 0;
  TempFolder _data, _assets;
  std::optional<Driver> _driver;
};

// Spins the board and takes a random free screw every so often, as a fast and careless player
// would. What no box takes goes to the holding box, so the level never stops.
// With BOLTARA_BENCH_FRAMES set to a file, adds a line to it for each of the frames: the bench's
// line, whose they are, what they are (such as "build" or "play"), the frame's number and its
// milliseconds.
void ListFrames(const std::string& line, const std::string& whose, const std::string& what,
                const FrameTimes& frames);

class BusyPlayer {
 public:
  void Act();
  static bool IsDone();

 private:
  Rng _rng{1};
  Vec2 _spin;
};

}  // namespace boltara
