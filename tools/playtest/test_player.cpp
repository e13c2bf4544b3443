#include "playtest/test_player.h"

#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/obstacles/obstacle.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/level_progress.h"
#include "features/level_flow/out_of_hole_checker.h"

namespace boltara {
namespace {

// Long enough for a magnet's pull.
constexpr double kSecondsPerMove = 0.15;
// With nothing to take, it turns the board and lets what hangs swing, so many times.
constexpr int kMostShakes = 30;
constexpr double kSecondsPerShake = 1;
}  // namespace

TestPlayer::TestPlayer(Level& level, Rng rng)
    : _level(level), _sight(level), _memory(level), _rng(rng) {}

Task<GameResult> TestPlayer::Play() {
  using enum GameResult::End;
  const OutOfHoleChecker stuckRule(IBoxCreatorService::Service(), IHolesTempService::Service(),
                                   _level);
  for (int shakes = 0;;) {
    co_await Settle();
    const float progress = Services::Get<ILevelProgress>().GetLevelProgress();
    if (progress >= 1) co_return {Won, progress};
    if (stuckRule.CheckOutOfHole()) co_return {OutOfHoles, progress};

    if (shakes > 0) {
      LookAround(Sight::Effort::Search);
    } else if (std::exchange(_hasBoardChanged, false)) {
      LookAround(Sight::Effort::Glance);
    }
    if (Move()) {
      shakes = 0;
      co_await Delay(kSecondsPerMove);
    } else if (++shakes > kMostShakes) {
      co_return {DeadEnd, progress, _memory.DescribeRemains()};
    } else {
      _sight.Face(
          Normalized({_rng.Range(-1.f, 1.f), _rng.Range(-1.f, 1.f), _rng.Range(-1.f, 1.f)}));
      co_await Delay(kSecondsPerShake);
    }
  }
}

Task<> TestPlayer::Settle() {
  co_await WaitWhile(
      [] { return IBoxCreatorService::Service().IsCreatingBox() || IsAScrewBeingHandedOn(); });
  _memory.ForgetTaken();
  for (const Ref<Obstacle>& body : std::vector(_level.Obstacles())) {
    if (!body->IsFree()) continue;
    body->DestroyObstacle();
    _hasBoardChanged = true;
  }
}

void TestPlayer::LookAround(Sight::Effort effort) {
  // The choice of boxes minds which screws the camera has seen, and a real look takes long enough
  // for the screw to notice.
  _memory.LookAround(effort, [this](BoardMemory::Entry& seen) {
    if (!seen.screw->IsHiddenDovez()) return;
    _sight.Face(*seen.side);
    seen.screw->CheckHiddenScore(false);
  });
}

bool TestPlayer::Move() {
  Position position = _memory.Survey();
  for (int choice; (choice = ChooseScrew(position, _rng)) >= 0;) {
    BoardMemory::Entry& entry = _memory[choice];
    // Before parking, it makes sure that no swing has uncovered something better.
    if (!entry.screw->CanMoveBox() && !std::exchange(_hasLookedTwice, true)) {
      LookAround(Sight::Effort::Glance);
      position = _memory.Survey();
    } else if (Tap(entry)) {
      _hasLookedTwice = false;
      return true;
    } else {
      position.screws[choice].canTake = false;
    }
  }
  return false;
}

bool TestPlayer::Tap(BoardMemory::Entry& entry) {
  Dovez& screw = *entry.screw;
  if (!DovezExtension::PickPoint(screw)) _sight.Face(*entry.side);
  if (!DovezExtension::PickPoint(screw)) {
    // Something has swung in the way.
    entry.side = _sight.Look(screw, Sight::Effort::Search).side;
    if (!entry.side) return false;
    _sight.Face(*entry.side);
  }
  return DovezExtension::PickPoint(screw) && screw.TryMove();
}

}  // namespace boltara
