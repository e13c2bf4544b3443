#include "driver/touch_player.h"

#include "driver/look.h"
#include "engine/render/screen.h"

namespace boltara {
namespace {

constexpr int kMostMoves = 5000;
constexpr int kFramesPerMove = 20;
// After so many turns without a screw that suits, any free one will do.
constexpr int kPatience = 12;

bool BoxTakes(const Json& board, const Json& screw) {
  return std::ranges::any_of(board["boxes"].Items(), [&](const Json& box) {
    return box["color"] == screw["color"] && box["filled"].AsInt() < box["holes"].AsInt();
  });
}

// While a box closes or comes in, its next colour is not on offer yet.
bool AreBoxesBusy(const Json& board) {
  return std::ranges::any_of(board["boxes"].Items(),
                             [](const Json& box) { return box["filled"] == box["holes"]; });
}

const Json* FindScrew(const Json& board, std::optional<bool> fitsABox) {
  for (const Json& screw : board["screws"].Items()) {
    if (!screw["tappable"].AsBool() || screw["blocked"].AsBool()) continue;
    if (!fitsABox || BoxTakes(board, screw) == *fitsABox) return &screw;
  }
  return nullptr;
}

}  // namespace

bool TouchPlayer::PlayUntilPopup(Aim aim) {
  int idleTurns = 0;
  bool wereBoxesBusy = false;
  for (int move = 0; move < kMostMoves; ++move, Wait(kFramesPerMove)) {
    const Json look = DescribeGame();
    if (!look["popups"].Items().empty()) return true;
    const Json& board = look["board"];
    if (!(look["state"] == "Playing") || board["free_holes"] == 0) continue;
    if (AreBoxesBusy(board)) {
      wereBoxesBusy = true;
    } else if (std::exchange(wereBoxesBusy, false)) {
      Wait(kFramesPerMove);
    } else if (const Json* screw = FindScrew(
                   board, idleTurns < kPatience ? std::optional(aim == Aim::Win) : std::nullopt)) {
      Do("tap", {(*screw)["x"].AsFloat(), (*screw)["y"].AsFloat()});
      idleTurns = 0;
    } else {
      Turn();
      ++idleTurns;
    }
  }
  return false;
}

void TouchPlayer::Turn() {
  // Mostly sideways, and every third time up, which in time shows every side.
  const Vec2 size = Screen::Size();
  const Vec2 from = size * Vec2(0.2f, 0.55f);
  constexpr float kStroke = 340;
  Drag(from, from + (++_turns % 3 == 0 ? Vec2(0, -kStroke) : Vec2(kStroke, 0)), 6);
}

void TouchPlayer::Drag(Vec2 from, Vec2 to, int frames) {
  Do("down", from);
  for (int i = 1; i <= frames; ++i) Do("move", Lerp(from, to, static_cast<float>(i) / frames));
  Do("up", to);
}

void TouchPlayer::Do(std::string_view command, Vec2 point, int finger) {
  _driver.Execute(
      Json::Object({{"do", command}, {"x", point.x}, {"y", point.y}, {"finger", finger}}));
}

void TouchPlayer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) _driver.Step();
}

}  // namespace boltara
