/*
 * Puts levels on trial and reports whether they hold up. Run links the assets into a temporary
 * folder, reads the level database from there, settles which entries to play and runs one trial
 * per entry in a child process, whose report comes back as JSON. Reports arrive in the order of
 * the entries, so the two lists match by index when the targets are judged. The exit status is 0
 * for a pass, 1 for a failure or an error and 2 for a wrong command line.
 */
#include <cstdio>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "app/options.h"
#include "board/collection/level_database.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/strings.h"
#include "playtest/child_process.h"
#include "playtest/trial.h"
#include "support/temp_folder.h"

namespace boltara {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    R"(usage: boltara-playtest [--seeds N] [--jobs N] [--assets DIR] [ID[@NUMBER]...]
Runs the solvability check, the auto-test and N honest games (20) on each level. A level is played
as the given number, or else as its place in the database, or else as level 50. Without an ID it
takes the database's fixed levels, and holds them against the targets.
)";

constexpr int kUnlistedNumber = 50;
constexpr size_t kMostFaultsShown = 5;

struct Options {
  int seeds = 20;
  // hardware_concurrency may return 0 where the number is unknown, and with 0 jobs no child would
  // be started.
  int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  fs::path assets = BOLTARA_SOURCE_DIR "/assets";
  std::vector<std::string> levels;
};

int Positive(std::string_view text) {
  // Text that does not parse becomes 0 and is refused along with 0 itself and negative numbers.
  const int number = Parse<int>(text).value_or(0);
  if (number < 1) throw UsageError(fmt::format("\"{}\" is not a number above 0", text));
  return number;
}

Options ReadOptions(std::span<char*> args) {
  Options options;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (!arg.starts_with('-')) {
      options.levels.push_back(arg);
    } else if (arg == "--seeds" && hasValue) {
      options.seeds = Positive(args[++i]);
    } else if (arg == "--jobs" && hasValue) {
      options.jobs = Positive(args[++i]);
    } else if (arg == "--assets" && hasValue) {
      // The links made from this path lie in another folder, and a relative target would be
      // resolved from there.
      options.assets = fs::absolute(args[++i]);
    } else {
      // An option that lacks its value ends up here as well.
      throw UsageError("unknown option " + arg);
    }
  }
  return options;
}

// The levels and the settings as they are being edited, over what only the build has.
void LinkAssets(const fs::path& edited, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(BOLTARA_BUILT_ASSETS)) {
    const fs::path name = entry.path().filename();
    // Where the edited assets have no `levels` or `config`, the built one is linked instead.
    const bool isEdited = (name == "levels" || name == "config") && fs::exists(edited / name);
    fs::create_symlink(isEdited ? edited / name : entry.path(), folder / name);
  }
}

std::vector<Entry> ReadDatabase(const std::string& assets) {
  // This engine is gone when the function returns, before the first trial is forked.
  const VirtualClock clock(0);
  const Engine engine(clock, 0);
  Assets::SetRoot(assets);
  LevelDatabase database;
  Assets::LoadInto("config/LevelDatabase", database);
  std::vector<Entry> entries;
  for (const LevelConfig& level : database.levels) {
    // Levels without an id use up no number: of "a", "" and "b", the last becomes number 2.
    if (!level.id.empty())
      entries.push_back({level.id, static_cast<int>(entries.size()) + 1, level.isHard});
  }
  return entries;
}

Entry EntryFor(const std::string& wish, const std::vector<Entry>& database) {
  const size_t at = wish.find('@');
  // A path will do for an id: "levels/abc.json@7" gives "abc", to be played as number 7.
  const std::string id = fs::path(wish.substr(0, at)).stem();
  if (at == wish.npos) {
    const auto listed = std::ranges::find(database, id, &Entry::id);
    return listed == database.end() ? Entry{id, kUnlistedNumber} : *listed;
  }
  const int number = Positive(wish.substr(at + 1));
  // Whether it is hard goes by that place in the database, whatever id is listed there. A number
  // past the end is not hard.
  return {id, number, number <= std::ssize(database) && database[number - 1].isHard};
}

void Print(const Entry& entry, const TrialReport& report) {
  const auto verdict = [](bool passed) { return passed ? "ok" : "FAILED"; };
  fmt::print("{:3} {:20} {:4} {:3} screws  check {}  auto-test {}  won {:2}/{}", entry.number,
             entry.id, entry.isHard ? "hard" : "", report.screws, verdict(report.isSolvable),
             verdict(report.isAutoTested), report.wins, report.games);
  if (!report.losses.empty()) {
    std::vector<float> losses = report.losses;
    std::ranges::sort(losses);
    // The first figure is the middle one of the sorted losses; of four, that is index 2, the third
    // smallest.
    fmt::print("  out of holes at {:.0f} % ({:.0f} to {:.0f})", losses[losses.size() / 2] * 100,
               losses.front() * 100, losses.back() * 100);
  }
  fmt::print("\n");
  for (size_t i = 0; i < std::min(report.faults.size(), kMostFaultsShown); ++i) {
    fmt::print("    ! {}\n", report.faults[i]);
  }
}

bool Run(const Options& options) {
  // Has to outlive the trials, which read their assets through the links in it.
  const TempFolder assets;
  LinkAssets(options.assets, assets.Path());
  const std::vector<Entry> database = ReadDatabase(assets.Path());
  std::vector<Entry> entries = options.levels.empty() ? database : std::vector<Entry>();
  for (const std::string& wish : options.levels) entries.push_back(EntryFor(wish, database));

  std::vector<TrialReport> reports;
  RunInChildProcesses(
      entries.size(), options.jobs,
      [&](size_t i) { return ToJsonText(RunTrial(assets.Path(), entries[i], options.seeds)); },
      [&](size_t i, const std::optional<std::string>& answer) {
        // A crashed trial gets a report as well, which keeps reports[i] in step with entries[i].
        reports.push_back(answer ? FromJsonText<TrialReport>(*answer)
                                 : TrialReport{.faults = {"the game crashed"}});
        Print(entries[i], reports.back());
      });
  // Levels named on the command line must each be sound; a run over the database is judged by its
  // targets instead.
  if (!options.levels.empty()) return std::ranges::all_of(reports, &TrialReport::IsSound);

  const std::vector<Target> targets = JudgeTargets(entries, reports);
  fmt::print("\n");
  for (const Target& target : targets) {
    fmt::print("{:6} {}\n", target.isMet ? "met" : "MISSED", target.text);
  }
  return std::ranges::all_of(targets, &Target::isMet);
}

}  // namespace
}  // namespace boltara

int main(int argc, char** argv) {
  using namespace boltara;
  try {
    return Run(ReadOptions({argv, static_cast<size_t>(argc)})) ? 0 : 1;
  } catch (const UsageError& error) {
    fmt::print(stderr, "{}\n{}", error.what(), kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
