/*
 * Shows a dialog over the whole game when a damaged file is reported, then halts the engine. The
 * subscription and the canvas both hang on the keep-alive object of Scenes, so they do not depend
 * on one scene.
 */
#include "app/damaged_files_screen.h"

#include <fmt/core.h>

#include "engine/core/damaged_files.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

// Over every other canvas, advertisements included.
constexpr int kDamageSortOrder = sort_order::kAdvertisement + 100;

Element Screen(const std::string& file) {
  return Overlay(
      Wallpaper(Rgba::Hex(0x4f5cea), Rgba::Hex(0x86b4ff)).BlockTouches(),
      FitToScreen(DialogBox(
          {.title = "Damaged game"}, Body("A file of the game could not be read:", {.size = 48}),
          Body(file, {.size = 44, .color = Rgba::Hex(0xc10400)}).Name("txtDamagedFile"),
          Body("Please install Boltara 3D again.", {.size = 48}))));
}

}  // namespace

void StopAtDamagedFiles(Engine& game) {
  DamagedFiles::OnFound().Subscribe(Scenes::KeepAlive(), [&game](const std::string& file) {
    // Once the engine is halted further reports are dropped, so a second damaged file does not
    // stack another canvas on the first.
    if (game.IsHalted()) return;
    Log::Error("The game stops: {} is damaged", file);
    Mount(AddCanvas(Scenes::KeepAlive(), "DamagedFile", kDamageSortOrder), Screen(file));
    game.Halt();
  });
}

}  // namespace boltara
