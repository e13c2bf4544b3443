#include "stress/way_out.h"

#include "app/features.h"
#include "driver/look.h"
#include "engine/core/time.h"
#include "framework/showcase/showcase.h"

namespace boltara {
namespace {

constexpr int kFramesPerTry = 20;
constexpr int kMostTries = 600;
// A part that is seen edge on lies beside its screws, not behind them.
constexpr int kTriesOnScrews = 100;
constexpr float kBesidePixels = 80;
// A popup may be on its way while all looks calm.
constexpr int kCalmLooksNeeded = 3;

constexpr std::string_view kExits[] = {"btnClose", "btnX", "btnCancel", "btnCollect", "btnClaim",
                                       "claimButton", "btnContinue", "btnRetry", "btnHome",
                                       "btnQuit", "gameBoosterTutorialButton",
                                       // What a tutorial points at, which is its only way on.
                                       "ClickHole"};

// Names that other screens use for buttons that lead nowhere out, so only in these views.
struct ExitInView {
  std::string_view name, view;
};
constexpr ExitInView kExitsInViews[] = {
    // A first-run walk-through: its highlights, then a tap anywhere for each of its notes.
    {"ClickHole", "PopupTutorial"},
    {"btnBackground", "PopupTutorial"},
    // The home screen's Play starts a level rather than leaving a screen.
    {"btnPlay", "MagicCauldronPopupStart"},
};

bool IsExit(const Json& button) {
  const std::string& name = button["name"].AsString();
  const std::string& view = button["view"].AsString();
  if (std::ranges::any_of(kExitsInViews, [&](const ExitInView& exit) {
        return exit.name == name && exit.view == view;
      })) {
    return true;
  }
  return std::ranges::count(kExits, name) > 0 ||
         std::ranges::count(FeatureShowcase().exits, name) > 0;
}

bool HasButton(const Json& look, const char* name) {
  return std::ranges::any_of(look["buttons"].Items(),
                             [&](const Json& button) { return button["name"] == name; });
}

bool HasTappableScrew(const Json& board) {
  return std::ranges::any_of(board["screws"].Items(),
                             [](const Json& screw) { return screw["tappable"].AsBool(); });
}

bool IsCalm(const Json& look) {
  if (look["loading"].AsBool() || !look["popups"].Items().empty()) return false;
  if (look["scene"] == "Menu") return HasButton(look, "btnPlay");
  const Json& board = look["board"];
  // The first level has no buttons.
  return look["state"] == "Playing" && (board["level"] == 1 || HasButton(look, "btnPause")) &&
         HasTappableScrew(board);
}

}  // namespace

WayOut::WayOut(Driver& driver) : _player(driver), _rng(Time::Frame()) {}

bool WayOut::Find() {
  for (int tries = 0, calmLooks = 0; tries < kMostTries; ++tries) {
    const Json look = DescribeGame();
    calmLooks = IsCalm(look) ? calmLooks + 1 : 0;
    if (calmLooks == kCalmLooksNeeded) return true;
    if (calmLooks == 0 && !PressAnExit(look)) TouchTheBoard(look, tries > kTriesOnScrews);
    _player.Wait(kFramesPerTry);
  }
  return false;
}

// One at random, since always the same may lead round in a circle.
bool WayOut::PressAnExit(const Json& look) {
  std::vector<Json> exits = look["buttons"].Items();
  std::erase_if(exits, [](const Json& button) { return !IsExit(button); });
  if (exits.empty()) return false;
  Tap(exits[_rng.Range(0, static_cast<int>(exits.size()))]);
  return true;
}

// The hammer may be waiting for a part, or the last screws may be round the back.
void WayOut::TouchTheBoard(const Json& look, bool aimBeside) {
  const Json::ItemList& screws = look["board"]["screws"].Items();
  if (!(look["state"] == "Playing") || !look["popups"].Items().empty() || screws.empty()) return;
  // Playing the level to its end is no way out of buttons that have gone dead.
  if (HasTappableScrew(look["board"])) return;
  const auto stray = [&] { return aimBeside ? _rng.Range(-kBesidePixels, kBesidePixels) : 0; };
  const Vec2 offset{stray(), stray()};
  Tap(screws[_rng.Range(0, static_cast<int>(screws.size()))], offset);
  _player.Turn();
}

void WayOut::Tap(const Json& position, Vec2 offset) {
  _player.Do("tap", Vec2(position["x"].AsFloat(), position["y"].AsFloat()) + offset);
}

}  // namespace boltara
