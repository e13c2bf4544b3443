/*
 * Builds the engine's surroundings in the constructor, then installs the features and loads the
 * first scene in Boot.
 */
#include "app/game.h"

#include <SDL.h>

#include "app/damaged_files_screen.h"
#include "app/features.h"
#include "contracts/scene_names.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "platform/platform.h"

namespace boltara {
namespace {

std::string AssetsBesideTheProgram() {
  // SDL hands over a buffer that must be released with SDL_free. The folder ends in a separator,
  // so none is added, and without a folder the path falls back to a relative one.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
  return std::string(folder ? folder.get() : "") + "assets";
}

}  // namespace

Game::Game(const GameOptions& options, const Clock& clock) : Engine(clock, options.seed) {
  Assets::SetRoot(options.assetsFolder.empty() ? AssetsBesideTheProgram() : options.assetsFolder);
  if (!Assets::Exists("services.json")) {
    throw std::runtime_error("the game's assets are not in " + Assets::Root());
  }
  // Without them every frame would fail.
  for (const FontWeight weight : {FontWeight::Black, FontWeight::Bold}) Font::Get(weight);
  Platform::Get().Start({.dataFolder = options.dataFolder,
                         .servicesFile = options.servicesFile,
                         .useDesktop = options.useDesktop});
  Input::Start();
}

void Game::Boot() {
  // Subscribed before the scene loads, so that damage found while loading has a listener. Other
  // exceptions than DamagedFileError leave Boot.
  StopAtDamagedFiles(*this);
  InstallFeatures();
  try {
    Scenes::Load(BOOT_SCENE);
  } catch (const DamagedFileError& error) {
    Log::Error("{}", error.what());
    DamagedFiles::Note(error);
  }
}

}  // namespace boltara
