/*
 * Plays a level with taps and turns about the vertical axis. Each round of Play lets the board
 * settle, checks for a win and then for a loss, and asks Find for a screw and the turn at which it
 * can be taken. Find tries the turns on the real model and puts it back; Play then makes the
 * chosen turn and taps. With no screw to be found, the game ends as stuck, with a list of what is
 * left.
 */
#include "playtest/sideways_player.h"

#include <fmt/format.h>

#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/obstacles/obstacle.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/level_progress.h"
#include "engine/scene/node.h"
#include "features/level_flow/out_of_hole_checker.h"
#include "playtest/board_memory.h"

namespace boltara {
namespace {

constexpr double kSecondsPerMove = 0.15;
constexpr float kTurnStep = 10;
// Each way.
constexpr int kTurnSteps = 9;

bool IsOnBoard(const Ref<Dovez>& screw) { return screw && screw->State() == DovezState::Idle; }

// A touch there would take it: it is in sight, clear of the UI, and neither a body nor a mechanic
// holds it.
bool CanTake(const Dovez& screw) {
  // Tests the screw at the board's present rotation, which is why Find has to turn the model for
  // each try.
  const std::optional<Vec2> point = DovezExtension::PickPoint(screw);
  return point && !MouseUtility::IsOverUI(*point) && !screw.IsBlocked() &&
         !screw.IsBlockedByBlocker();
}

}  // namespace

SidewaysPlayer::SidewaysPlayer(Level& level, Rng rng) : _level(level), _rng(rng) {}

Task<SidewaysResult> SidewaysPlayer::Play() {
  const OutOfHoleChecker stuckRule(IBoxCreatorService::Service(), IHolesTempService::Service(),
                                   _level);
  for (;;) {
    co_await Settle();
    // Checked before the hole rule, so a finished level counts as won even if that rule would
    // apply too.
    if (Services::Get<ILevelProgress>().GetLevelProgress() >= 1) co_return {true, true};
    if (stuckRule.CheckOutOfHole()) co_return {true, false};
    const Choice choice = Find();
    // isOver stays false here, which tells being stuck from a win or a loss.
    if (!choice.screw) co_return {.stuck = DescribeRemains()};
    // The screw was found takeable at this turn, so the turn comes before the tap.
    TurnBy(choice.turn);
    choice.screw->TryMove();
    co_await Delay(kSecondsPerMove);
  }
}

Task<> SidewaysPlayer::Settle() {
  co_await WaitWhile(
      [] { return IBoxCreatorService::Service().IsCreatingBox() || IsAScrewBeingHandedOn(); });
  // Loops over a copy, so that the level's own list may change as bodies are destroyed.
  for (const Ref<Obstacle>& body : std::vector(_level.Obstacles())) {
    if (body->IsFree()) body->DestroyObstacle();
  }
}

SidewaysPlayer::Choice SidewaysPlayer::Find() {
  Node& model = *_level.DragContainer();
  const Quat start = model.Rotation();
  Choice choice;
  // The nearest turn first, either way.
  for (int step = 0; step <= 2 * kTurnSteps && !choice.screw; ++step) {
    // Steps 0, 1, 2, 3, 4 give 0, -10, 10, -20 and 20 degrees, and so on up to step 18 with 90.
    const float turn = kTurnStep * static_cast<float>(step % 2 == 0 ? step / 2 : -(step + 1) / 2);
    // Each try sets out from `start`, so the turns do not add up.
    model.SetRotation(glm::normalize(AngleAxis(turn, kUp) * start));
    std::vector<Dovez*> seen, wanted;
    for (const Ref<Dovez>& screw : _level.Screws()) {
      if (!IsOnBoard(screw) || !CanTake(*screw)) continue;
      seen.push_back(screw.Get());
      if (screw->CanMoveBox()) wanted.push_back(screw.Get());
    }
    // Whatever fills a box, or else what there is.
    const std::vector<Dovez*>& pick = wanted.empty() ? seen : wanted;
    if (!pick.empty()) choice = {pick[_rng.Range(0, static_cast<int>(pick.size()))], turn};
  }
  model.SetRotation(start);
  return choice;
}

// As a sideways drag turns it: about the world's up.
void SidewaysPlayer::TurnBy(float degrees) {
  Node& model = *_level.DragContainer();
  model.SetRotation(glm::normalize(AngleAxis(degrees, kUp) * model.Rotation()));
}

std::string SidewaysPlayer::DescribeRemains() const {
  std::vector<std::string> parts;
  int left = 0;
  for (const Ref<Obstacle>& body : _level.Obstacles()) {
    // Bodies with no screw left on the board are not listed.
    const int screws = static_cast<int>(std::ranges::count_if(body->LinkedScrews(), IsOnBoard));
    left += screws;
    if (screws > 0) parts.push_back(fmt::format("\"{}\" ({})", body->GetNode().Name(), screws));
  }
  return fmt::format("{} left, on {}", left, fmt::join(parts, ", "));
}

}  // namespace boltara
