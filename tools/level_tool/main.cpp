/*
 * Runs one command over a list of levels, from making and checking them to taking their pictures.
 * Tool::Run looks up the method for the command and calls it with each ID, and the views that this
 * yields gather in _tiles until they are saved as one picture. A level that throws is reported and
 * the next one still gets its turn. The exit status is 1 after any failure or reported problem and
 * 2 for wrong usage.
 */
#include <cstdio>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "level_tool/level_check.h"
#include "level_tool/level_maker.h"
#include "level_tool/studio.h"

namespace boltara {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(usage: boltara-level COMMAND [--assets DIR] [--out PNG] [ID...]
  make   trim the parts, place the screws, write them into the file, check and show
  check  check the levels as they are
  show   four views of each level: as it starts, from behind, from below, and opened
  sheet  one view of each level
  icons  write art/levels/ID.png
Without an ID, all but make take every level. To play levels, use boltara-playtest.
)";

// Further problems are not printed but still count in the total.
constexpr size_t kMostProblemsShown = 14;
// The four views of a level fill one row of the picture.
constexpr int kViewSize = 480, kViews = 4;
constexpr int kSheetTileSize = 300, kSheetColumns = 6;
constexpr int kIconSize = 160;

struct Options {
  std::string command;
  fs::path assets = BOLTARA_SOURCE_DIR "/assets";
  std::string out;
  std::vector<std::string> ids;

  std::string PathOf(const std::string& id) const { return assets / "levels" / (id + ".json"); }
};

Options ReadOptions(std::span<char*> args) {
  Options options;
  // Starts at 1 because the first argument is the program itself.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (arg == "--assets" && i + 1 < args.size()) {
      options.assets = args[++i];
    } else if (arg == "--out" && i + 1 < args.size()) {
      options.out = args[++i];
    } else if (options.command.empty()) {
      options.command = arg;
    } else {
      // Taking the stem lets a path stand for an ID: levels/12.json becomes 12.
      options.ids.push_back(fs::path(arg).stem());
    }
  }
  // Make overwrites its files, so it never takes every level by default. Its list stays empty and
  // Run shows the usage.
  if (options.ids.empty() && options.command != "make") {
    for (const auto& entry : fs::directory_iterator(options.assets / "levels")) {
      if (entry.path().extension() == ".json") options.ids.push_back(entry.path().stem());
    }
    // A directory is listed in no particular order. The IDs are sorted as text, so 10 comes before
    // 2.
    std::ranges::sort(options.ids);
  }
  return options;
}

class Tool {
 public:
  Tool(Engine& engine, Options options) : _engine(engine), _options(std::move(options)) {}

  int Run() {
    const std::map<std::string, void (Tool::*)(const std::string&)> commands{
        {"make", &Tool::Make},
        {"check", &Tool::Check},
        {"show", &Tool::Show},
        {"sheet", &Tool::Sheet},
        {"icons", &Tool::Icon}};
    const auto command = commands.find(_options.command);
    if (command == commands.end() || _options.ids.empty()) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    for (const std::string& id : _options.ids) {
      try {
        (this->*command->second)(id);
      } catch (const std::exception& error) {
        fmt::print("{}: FAILED: {}\n", id, error.what());
        _failed = true;
      }
    }
    // Runs after the loop even when some levels failed, so the pictures of the others are kept.
    if (!_tiles.empty()) SaveTiles();
    return _failed ? 1 : 0;
  }

 private:
  std::string Read(const std::string& id) const {
    const std::optional<std::string> text = ReadFile(_options.PathOf(id));
    if (!text) throw std::runtime_error("cannot read " + _options.PathOf(id));
    return *text;
  }

  void Make(const std::string& id) {
    const MadeLevel made = MakeLevel(Read(id));
    // Written before the check, so a level with problems is on disk as well and can be looked at
    // and corrected.
    if (!WriteFile(_options.PathOf(id), made.text)) {
      throw std::runtime_error("cannot write " + _options.PathOf(id));
    }
    LevelReport report = CheckLevel(id, made.text);
    // The unmet wishes go in front, which puts them first among the few problems that Print shows.
    report.problems.insert(report.problems.begin(), made.problems.begin(), made.problems.end());
    Print(id, report);
    if (!report.screwsByPart.empty()) fmt::print("  screws:{}\n", report.screwsByPart);
    AddViews(ParseLevelFile(id, made.text), report);
  }

  void Check(const std::string& id) { Print(id, CheckLevel(id, Read(id))); }
  void Show(const std::string& id) {
    // The report only serves to open the model in the last view. Its problems are not printed and
    // do not change the exit status.
    AddViews(ParseLevelFile(id, Read(id)), CheckLevel(id, Read(id)));
  }

  void Sheet(const std::string& id) {
    const LevelFile level = ParseLevelFile(id, Read(id));
    Stage(level, kSheetTileSize);
    // The caption is the ID and the number of screws.
    _tiles.push_back(_studio->Shoot(level.view, fmt::format("{} {}", id, level.screws.size())));
  }

  void Icon(const std::string& id) {
    Stage(ParseLevelFile(id, Read(id)), kIconSize);
    const fs::path folder = _options.assets / "art" / "levels";
    fs::create_directories(folder);
    _studio->Icon().SavePng(folder / (id + ".png"), true);
  }

  void Print(const std::string& id, const LevelReport& report) {
    const size_t count = report.problems.size();
    // Adds to the earlier result, so a good level does not hide a bad one before it. Notes alone
    // are no failure.
    _failed |= count > 0;
    fmt::print("{}: {}: {}\n", id, count == 0 ? "ok" : fmt::format("{} PROBLEMS", count),
               report.Summary());
    for (size_t i = 0; i < std::min(count, kMostProblemsShown); ++i)
      fmt::print("  ! {}\n", report.problems[i]);
    for (const std::string& note : report.notes) fmt::print("  note: {}\n", note);
  }

  void Stage(const LevelFile& level, int size) {
    // The studio is made when the first picture needs it, so a plain check does without. It keeps
    // its first size, which is enough because a run has one command and each command uses one
    // size.
    if (!_studio) _studio.emplace(_engine, size);
    _studio->Put(level);
  }

  void AddViews(const LevelFile& level, const LevelReport& report) {
    Stage(level, kViewSize);
    // The half turn applies to the model first and the level's own view after it.
    const Quat fromBehind = level.view * AngleAxis(180, kUp);
    _tiles.push_back(_studio->Shoot(level.view, level.id));
    _tiles.push_back(_studio->Shoot(fromBehind, "behind"));
    _tiles.push_back(_studio->Shoot(AngleAxis(45, kRight) * AngleAxis(-50, kUp), "below"));
    std::vector<bool> outer;
    // Marks the bodies that come off in the first half of the rounds: with 6 layers those of
    // rounds 0 to 2, with 3 layers just round 0.
    for (const int layer : report.layerOfBody)
      outer.push_back(layer < std::max(1, report.layers / 2));
    // With a single layer every body would be marked and the picture would be empty. Removing
    // changes the staged level, so the opened view has to be the last.
    if (report.layers > 1) _studio->Remove(outer);
    _tiles.push_back(_studio->Shoot(level.view, "opened"));
  }

  void SaveTiles() const {
    const bool isSheet = _options.command == "sheet";
    std::string path = _options.out;
    if (path.empty()) {
      const fs::path folder = BOLTARA_SOURCE_DIR "/build/pictures";
      fs::create_directories(folder);
      // Without --out, the picture of several levels is named after the first of them.
      path = folder / ((isSheet ? "sheet" : _options.ids[0]) + ".png");
    }
    Tiled(_tiles, isSheet ? kSheetColumns : kViews).SavePng(path);
    fmt::print("picture: {}\n", path);
  }

  // Only a reference, so the engine has to outlive the tool and its studio.
  Engine& _engine;
  Options _options;
  std::optional<Studio> _studio;
  std::vector<Screenshot> _tiles;
  bool _failed = false;
};

}  // namespace
}  // namespace boltara

int main(int argc, char** argv) {
  using namespace boltara;
  try {
    // Declared before the engine that is given it, so it is also destroyed after it.
    const VirtualClock clock(0);
    Engine engine(clock, 1);
    // The engine's assets come from the build, while the level files are read from the folder of
    // --assets.
    Assets::SetRoot(BOLTARA_BUILT_ASSETS);
    return Tool(engine, ReadOptions({argv, static_cast<size_t>(argc)})).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
