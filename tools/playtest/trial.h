#pragma once

#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace boltara {

// A level in its place in the game.
struct Entry {
  std::string id;
  int number = 0;
  bool isHard = false;
};

struct TrialReport {
  int screws = 0;
  bool isSolvable = false;
  bool isAutoTested = false;
  int games = 0;
  int wins = 0;
  // How far each game had come that ran out of holes, from 0 to 1.
  std::vector<float> losses;
  // Dead ends, error lines and failures, each once.
  std::vector<std::string> faults;

  bool IsSound() const { return isSolvable && isAutoTested && faults.empty(); }
  float WinRate() const;
};
BOOST_DESCRIBE_STRUCT(TrialReport, (),
                      (screws, isSolvable, isAutoTested, games, wins, losses, faults))

// The solvability check, the auto-test, and an honest game for each seed from 1 on.
TrialReport RunTrial(const std::string& assets, const Entry& entry, int seeds);

// Plays the level with sideways turns alone (SidewaysPlayer), once for each seed from 1 on, and
// tells each game that came to a point where no such turn showed a screw to take, and each error
// line.
std::vector<std::string> CheckSidewaysTurns(const std::string& assets, const Entry& entry,
                                            int seeds);

// One of the aims for the fixed levels as a whole.
struct Target {
  std::string text;
  bool isMet = false;
};

// A report for each entry.
std::vector<Target> JudgeTargets(std::span<const Entry> entries,
                                 std::span<const TrialReport> reports);

}  // namespace boltara
