/*
 * Measures the built programs from outside: the time to a first frame, the peak memory and the
 * size on disk. Drive runs the driver in a process of its own, so that the bench's memory and
 * earlier work do not count. Commands go in as a file and answers come back through a pipe, one
 * JSON document a line. The installed size needs no run, only a stripped copy of the program and
 * the sizes of the asset files.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/bench_game.h"
#include "bench/figures.h"

namespace boltara {
namespace {

namespace fs = std::filesystem;

constexpr double kMegabyte = 1024 * 1024;

struct Answer {
  Json json;
  double secondsFromStart = 0;
};

// Runs the driver as a process of its own, on a new install. Gives its last answer.
Answer Drive(const std::string& commands) {
  // Declared before the pipe and therefore destroyed after it: pclose first waits for the driver
  // to end, and only then does the folder go.
  const TempFolder data;
  data.Write("commands", commands);
  // The paths reach the shell as variables within double quotes, so a space in one does not split
  // the command.
  setenv("BENCH_DRIVER", BOLTARA_BUILD_DIR "/boltara-drive", 1);
  setenv("BENCH_DATA", data.Path().c_str(), 1);

  const SystemClock clock;
  // Read before popen, so the start of the process is part of the time.
  const double start = clock.SteadySeconds();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answers(
      popen(R"(exec "$BENCH_DRIVER" --size 540x1170 --data "$BENCH_DATA" )"
            R"(<"$BENCH_DATA/commands" 2>/dev/null)",
            "r"),
      &pclose);
  Answer last;
  std::string line;
  // Skipped when popen fails. A line counts once its newline has arrived, and each complete line
  // replaces the answer before it along with its time.
  for (int letter; answers && (letter = std::fgetc(answers.get())) != EOF;) {
    line += static_cast<char>(letter);
    if (letter == '\n')
      last = {Json::Parse(std::exchange(line, {})), clock.SteadySeconds() - start};
  }
  if (last.json.IsNull() || last.json.Contains("error")) {
    throw std::runtime_error("the driver failed: " + last.json.Dump());
  }
  return last;
}

// Each start has its own process and data folder. The median of five is the third in order, so one
// or two slow starts do not move it.
Figures FirstFrame() {
  constexpr int kStarts = 5;
  FrameTimes starts;
  for (int i = 0; i < kStarts; ++i) {
    starts.push_back(Drive(R"({"do":"wait","frames":1,"draw":true})"
                           "\n")
                         .secondsFromStart *
                     1e3);
  }
  return {{"median_ms", starts.Percentile(0.5)}};
}

// Through the boot and the first level, then with the largest level played by the auto-test.
Figures Memory() {
  // The temporary game is gone again before the driver starts. In the format string doubled braces
  // stand for single ones, and {0} is used twice: level 7 gives "from":7,"to":7. The stats come
  // last because Drive keeps only the last answer.
  const int level = BenchGame().LargestLevel();
  const std::string commands = fmt::format(R"({{"do":"wait","seconds":10}}
{{"do":"scene","name":"AutoTestLevel","from":{0},"to":{0}}}
{{"do":"wait","seconds":30}}
{{"do":"stats"}}
)",
                                           level);
  return {{"peak_mb", Drive(commands).json["peak_resident_mb"].AsDouble()}};
}

// As `cmake --install --strip` lays it down: the program without its symbols.
double InstalledProgramBytes() {
  // The process number keeps two benches that run at once from sharing a copy. Strip works on the
  // copy, so the built program keeps its symbols.
  const fs::path copy = fs::temp_directory_path() / fmt::format("boltara-installed-{}", getpid());
  fs::copy_file(BOLTARA_BUILD_DIR "/boltara", copy, fs::copy_options::overwrite_existing);
  const bool stripped = std::system(fmt::format("strip '{}'", copy.string()).c_str()) == 0;
  const auto bytes = static_cast<double>(fs::file_size(copy));
  fs::remove(copy);
  // Thrown only after the copy has been removed, so a failed strip leaves no file behind.
  if (!stripped) throw std::runtime_error("strip failed");
  return bytes;
}

Figures InstalledSize() {
  const double program = InstalledProgramBytes();
  double assets = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kBuiltAssets)) {
    if (entry.is_regular_file()) assets += static_cast<double>(entry.file_size());
  }
  return {{"program_mb", program / kMegabyte}, {"total_mb", (program + assets) / kMegabyte}};
}

}  // namespace

void AddProgramFigures() {
  AddFigures("StartToFirstFrame", FirstFrame);
  AddFigures("ResidentMemory", Memory);
  AddFigures("InstalledSize", InstalledSize);
}

}  // namespace boltara
