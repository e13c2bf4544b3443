/*
 * Tries one level in a series of fresh sessions and boils the outcome down to a TrialReport, then
 * judges many such reports against fixed aims. RunTrial goes from the solvability check to the
 * auto-test, the honest games and, for the opening levels, the sideways games. Error lines from
 * these sessions end up as faults in the report, and one fault is enough to make a level unsound.
 * JudgeTargets needs only the finished reports.
 */
#include "playtest/trial.h"

#include <fmt/format.h>

#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/level_file/level_file.h"
#include "board/obstacles/obstacle.h"
#include "engine/scene/node.h"
#include "playtest/session.h"

namespace boltara {
namespace {

constexpr int kLastOpeningLevel = 10;
// Of the honest games' seeds, so many are also played with sideways turns alone.
constexpr int kMostSidewaysSeeds = 5;
constexpr float kLeastOpeningRate = 0.9f;
constexpr float kLeastNormalRate = 0.5f;
constexpr float kLeastHardRate = 0.2f, kMostHardRate = 0.6f;

// Keeps a fault once, however many seeds run into it.
void AddFault(TrialReport& report, const std::string& fault) {
  if (!std::ranges::count(report.faults, fault)) report.faults.push_back(fault);
}

// The bodies with a screw that stayed although it waits for no other.
std::string StuckParts() {
  // A screw that is listed among its own blockers also counts as first in line.
  const auto isFirstInLine = [](const Ref<Dovez>& screw) {
    return screw->BlockScrews().empty() || std::ranges::count(screw->BlockScrews(), screw) > 0;
  };
  std::vector<std::string> names;
  for (const Ref<Obstacle>& body : Services::Get<Level>().Obstacles()) {
    if (std::ranges::any_of(body->LinkedScrews(), isFirstInLine))
      names.push_back(body->GetNode().Name());
  }
  return fmt::format("\"{}\"", fmt::join(names, "\", \""));
}

// A dead end adds to the games but to neither wins nor losses, so it lowers the win rate and also
// leaves a fault.
void Count(TrialReport& report, const GameResult& result) {
  ++report.games;
  switch (result.end) {
    case GameResult::End::Won:
      ++report.wins;
      break;
    case GameResult::End::OutOfHoles:
      report.losses.push_back(result.progress);
      break;
    case GameResult::End::DeadEnd:
      AddFault(report, "dead end: " + result.remains);
      break;
  }
}

// The aim is met when nothing missed it; misses 3 and 7 add ": not 3, 7" to the text.
Target Every(std::string aim, const std::vector<int>& misses) {
  if (!misses.empty()) aim += fmt::format(": not {}", fmt::join(misses, ", "));
  return {std::move(aim), misses.empty()};
}

// Levels weigh the same in the mean: rates 0.4 and 0.7 give 0.55, which meets 0.5 to 1. Without
// rates the mean is set to the lower bound, so the aim counts as met and nothing is divided by
// zero.
Target Mean(const char* kind, const std::vector<float>& rates, float least, float most) {
  float sum = 0;
  for (const float rate : rates) sum += rate;
  const float mean = rates.empty() ? least : sum / static_cast<float>(rates.size());
  return {fmt::format("the {} {} levels are won {:.0f} to {:.0f} % of the time: {:.1f} %",
                      rates.size(), kind, least * 100, most * 100, mean * 100),
          mean >= least && mean <= most};
}

}  // namespace

float TrialReport::WinRate() const {
  return games == 0 ? 0 : static_cast<float>(wins) / static_cast<float>(games);
}

TrialReport RunTrial(const std::string& assets, const Entry& entry, int seeds) {
  TrialReport report;
  // Errors are read after the trial, while its session still exists. If the trial throws, they are
  // passed over and the exception goes on to the catch below.
  const auto inSession = [&](int seed, auto trial) {
    Session session(assets, seed);
    trial(session);
    for (const std::string& error : session.Errors()) AddFault(report, "error: " + error);
  };
  const LevelConfig config{.id = entry.id, .levelTemplate = entry.id};
  // An exception skips the remaining steps, but the report keeps what was counted before it.
  try {
    LevelFile file;
    inSession(1, [&](Session& session) {
      file = LoadLevelFile(entry.id);
      report.screws = static_cast<int>(file.screws.size());
      report.isSolvable = session.RunSolvabilityCheck(config);
      // StuckParts reads the Level service, so it is called inside the session whose check has
      // just stopped.
      if (!report.isSolvable) AddFault(report, "the check is stopped at " + StuckParts());
    });
    inSession(1, [&](Session& session) { report.isAutoTested = session.RunAutoTest(config); });
    for (int seed = 1; seed <= seeds; ++seed) {
      inSession(seed,
                [&](Session& session) { Count(report, session.PlayHonestly(file, entry.number)); });
    }
    if (entry.number <= kLastOpeningLevel) {
      // With 20 seeds this plays 5 sideways games, with 3 seeds it plays 3.
      for (const std::string& fault :
           CheckSidewaysTurns(assets, entry, std::min(seeds, kMostSidewaysSeeds))) {
        AddFault(report, fault);
      }
    }
  } catch (const std::exception& error) {
    AddFault(report, error.what());
  }
  return report;
}

std::vector<std::string> CheckSidewaysTurns(const std::string& assets, const Entry& entry,
                                            int seeds) {
  // The file is loaded while a session exists, and outlives it to serve all the seeds.
  const LevelFile file = [&] {
    const Session session(assets, 1);
    return LoadLevelFile(entry.id);
  }();
  std::vector<std::string> faults;
  for (int seed = 1; seed <= seeds; ++seed) {
    Session session(assets, seed);
    const SidewaysResult result = session.PlaySideways(file, entry.number);
    if (!result.stuck.empty()) {
      faults.push_back(
          fmt::format("seed {}: no screw to take after a sideways turn: {}", seed, result.stuck));
    }
    for (const std::string& error : session.Errors()) faults.push_back("error: " + error);
  }
  return faults;
}

// Entries and reports are paired by index, so both must have the same order and there must be a
// report for each entry.
std::vector<Target> JudgeTargets(std::span<const Entry> entries,
                                 std::span<const TrialReport> reports) {
  std::vector<int> unsound, neverWon, tooHardToOpen;
  std::vector<float> normal, hard;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int number = entries[i].number;
    const float rate = reports[i].WinRate();
    if (!reports[i].IsSound()) unsound.push_back(number);
    if (reports[i].wins == 0) neverWon.push_back(number);
    // Up to level 10 isHard plays no part. There 9 wins in 10 are enough, and 8 are not.
    if (number > kLastOpeningLevel) {
      (entries[i].isHard ? hard : normal).push_back(rate);
    } else if (rate < kLeastOpeningRate) {
      tooHardToOpen.push_back(number);
    }
  }
  // The texts spell out the level range and the 9 in 10, so they have to change along with the
  // constants.
  return {Every("every level passes the check and the auto-test, without a fault", unsound),
          Every("every level is won at least once", neverWon),
          Every("each of levels 1 to 10 is won 9 times in 10", tooHardToOpen),
          Mean("later normal", normal, kLeastNormalRate, 1),
          Mean("later hard", hard, kLeastHardRate, kMostHardRate)};
}

}  // namespace boltara
