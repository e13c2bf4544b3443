/*
 * Plays a new game session up to each chosen scene, once per screen size, and writes PNG pictures
 * of it. ShootAll reads the options, gets the scenes from Choose and passes them to Shoot. A scene
 * that throws is reported and counted, and the program fails only after the others have had their
 * turn.
 */
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "gallery/gallery_scenes.h"
#include "session/game_session.h"

using namespace boltara;

namespace {

constexpr const char* kHelp =
    R"(usage: boltara-gallery [--out DIR] [--size 1080x2520] [--film N] [NAME...]

Plays the game up to every screen and popup, or to those whose names begin with a NAME, and writes
a PNG of each at 1080x2340, 1080x1920 and 1080x2520, or at the --size given alone. --film writes N pictures of each one's entrance.
See docs/screens.md.)";

// A scene that matches two of the names is listed, and so shot, twice; the order follows the
// names.
std::vector<GalleryScene> Choose(const std::vector<std::string>& names) {
  if (names.empty()) return GalleryScenes();
  std::vector<GalleryScene> chosen;
  for (const std::string& name : names) {
    const size_t before = chosen.size();
    std::ranges::copy_if(GalleryScenes(), std::back_inserter(chosen),
                         [&](const GalleryScene& scene) { return scene.name.starts_with(name); });
    if (chosen.size() == before) throw UsageError("no scene's name begins with " + name);
  }
  return chosen;
}

void Shoot(const GalleryScene& scene, glm::ivec2 size, int pictures, const std::string& folder) {
  GameSession game;
  game.options.size = size;
  scene.Reach(game);
  for (int picture = 1; picture <= pictures; ++picture) {
    // The waits add up to scene.seconds: with --film 4 the pictures fall at a quarter, a half,
    // three quarters and the end.
    game.Wait(scene.seconds / pictures);
    const std::string path = fmt::format("{}/{}_{}x{}{}.png", folder, scene.name, size.x, size.y,
                                         pictures > 1 ? fmt::format("_{:02}", picture) : "");
    game.Do("screenshot", Json::Object({{"path", path}}));
    std::puts(path.c_str());
  }
  // Checked last, so a scene that fails its check has already had its pictures requested.
  scene.Check(game);
}

void ShootAll(const CommandLine& commandLine) {
  // A common phone, a short one and a tall one.
  std::vector<glm::ivec2> sizes{{1080, 2340}, {1080, 1920}, {1080, 2520}};
  if (const auto size = GameOptions::From(commandLine).size) sizes = {*size};
  // Text that is no number becomes 0 and meets the same usage error as a real 0.
  const int pictures = Parse<int>(commandLine.Value("--film", "1")).value_or(0);
  if (pictures < 1) throw UsageError("--film takes a number of pictures");
  const std::vector<GalleryScene> scenes = Choose(commandLine.Words());
  const std::string folder = commandLine.Value("--out", "gallery");
  std::filesystem::create_directories(folder);

  int failures = 0;
  for (const GalleryScene& scene : scenes) {
    try {
      // The first size that throws ends this scene: its remaining sizes are skipped and it counts
      // as one failure.
      for (const glm::ivec2& size : sizes) Shoot(scene, size, pictures, folder);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", scene.name.c_str(), error.what());
      ++failures;
    }
  }
  if (failures > 0) throw std::runtime_error(fmt::format("{} scenes were not reached", failures));
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram("boltara-gallery", kHelp, {argv, argv + argc},
                    {"--out", "--film", CommandLine::kWords}, ShootAll);
}
