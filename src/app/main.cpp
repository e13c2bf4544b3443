#include <future>
#include <optional>

#include "app/desktop.h"
#include "app/game.h"
#include "engine/core/clock.h"

using namespace boltara;

namespace {

constexpr const char* kHelp = R"(Boltara 3D: unscrew the model into boxes of matching colour.

usage: boltara [options]
  --data DIR       keep the saved game in DIR instead of your own data folder
  --size WxH       the window's size, as in 540x1170
  --services FILE  a JSON merge patch over assets/services.json
  --assets DIR     read the assets from DIR instead of the folder beside the program
  --help           show this text
  --version        show the version

Click a screw to take it, drag to turn the model, and use the wheel to zoom.)";

void Play(const CommandLine& commandLine) {
  GameOptions options = GameOptions::From(commandLine);
  const SystemClock clock;
  options.seed = clock.UtcTicks();
  options.useDesktop = true;
  // Opening the window and its GL context is the longest part of a start, and it touches nothing
  // of the game's, nor the game anything of the window's: the game is put together meanwhile.
  std::optional<Game> game;
  std::future<void> assembled =
      std::async(std::launch::async, [&] { game.emplace(options, clock); });
  auto window = std::make_unique<Window>("Boltara 3D", options.size);
  assembled.get();
  Desktop desktop(*game, std::move(window));
  game->Boot();
  desktop.Run();
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram("boltara", kHelp, {argv, argv + argc}, {}, Play);
}
