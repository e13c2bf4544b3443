#include "playtest/test_player.h"

#include <unordered_map>

#include <fmt/format.h>

#include "board/boxes/box.h"
#include "board/boxes/hole.h"
#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/mechanics/game_mechanic_magnet.h"
#include "board/obstacles/obstacle.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/level_progress.h"
#include "engine/scene/node.h"
#include "features/level_flow/out_of_hole_checker.h"

namespace boltara {
namespace {

// Long enough for a magnet's pull.
constexpr double kSecondsPerMove = 0.15;
// With nothing to take, it turns the board and lets what hangs swing, so many times.
constexpr int kMostShakes = 30;
constexpr double kSecondsPerShake = 1;
constexpr size_t kMostRemainsShown = 4;

bool HasLeft(const Ref<Dovez>& screw) { return !screw || screw->State() != DovezState::Idle; }

bool IsAScrewBeingHandedOn() {
  return std::ranges::any_of(IHolesTempService::Service().GetActiveHoles(), [](const auto& hole) {
    return hole->IsLinked() && hole->LinkingDovez()->CanMoveBox();
  });
}

void DescribeHoles(Position& position) {
  for (const Ref<Box>& box : IBoxCreatorService::Service().GetActiveBoxes()) {
    auto& holes = position.boxes.emplace_back();
    for (const Ref<Hole>& hole : box->holes) {
      if (hole->IsFree()) holes.push_back({hole->Color(), hole->Shape()});
    }
  }
  for (const Ref<Hole>& hole : IHolesTempService::Service().GetActiveHoles()) {
    if (hole->IsLinked()) position.parked.push_back(hole->LinkingDovez()->Color());
  }
}

}  // namespace

TestPlayer::TestPlayer(Level& level, Rng rng) : _level(level), _sight(level), _rng(rng) {
  for (const Ref<Dovez>& screw : level.Screws()) _screws.push_back({.screw = screw});
  const auto memoryOf = [this](const Ref<Dovez>& screw) -> Memory& {
    return *std::ranges::find(_screws, screw, &Memory::screw);
  };
  for (const Ref<Obstacle>& body : level.Obstacles()) {
    for (const Ref<Dovez>& screw : body->LinkedScrews())
      memoryOf(screw).part = body->GetNode().Name();
  }
  for (Memory& memory : _screws) {
    const auto* magnet = memory.screw->GetNode().Get<GameMechanic_Magnet>();
    if (!magnet || !magnet->initTarget) continue;
    memory.twin = magnet->initTarget;
    memoryOf(memory.twin).twin = memory.screw;
  }
}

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
      co_return {DeadEnd, progress, DescribeRemains()};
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
  std::erase_if(_screws, [](const Memory& memory) { return HasLeft(memory.screw); });
  for (const Ref<Obstacle>& body : std::vector(_level.Obstacles())) {
    if (!body->IsFree()) continue;
    body->DestroyObstacle();
    _hasBoardChanged = true;
  }
}

void TestPlayer::LookAround(Sight::Effort effort) {
  for (Memory& memory : _screws) {
    Dovez& screw = *memory.screw;
    if (memory.side) continue;
    // Only its colour is of interest as yet.
    if (screw.IsBlocked() && (memory.isKnown || effort == Sight::Effort::Search)) continue;
    const Sight::View view = _sight.Look(screw, effort);
    memory.side = view.side;
    memory.cover = view.cover;
    memory.isKnown |= view.side || view.cover;
    // The choice of boxes minds which screws the camera has seen, and a real look takes long enough
    // for the screw to notice.
    if (view.side && screw.IsHiddenDovez()) {
      _sight.Face(*view.side);
      screw.CheckHiddenScore(false);
    }
  }
}

bool TestPlayer::Move() {
  Position position = Survey();
  for (int choice; (choice = ChooseScrew(position, _rng)) >= 0;) {
    Memory& memory = _screws[choice];
    // Before parking, it makes sure that no swing has uncovered something better.
    if (!memory.screw->CanMoveBox() && !std::exchange(_hasLookedTwice, true)) {
      LookAround(Sight::Effort::Glance);
      position = Survey();
    } else if (Tap(memory)) {
      _hasLookedTwice = false;
      return true;
    } else {
      position.screws[choice].canTake = false;
    }
  }
  return false;
}

Position TestPlayer::Survey() const {
  Position position;
  DescribeHoles(position);
  std::unordered_map<const Dovez*, int> places;
  for (const Memory& memory : _screws) places.emplace(memory.screw.Get(), places.size());

  for (const Memory& memory : _screws) {
    const Dovez& dovez = *memory.screw;
    Position::Screw& screw = position.screws.emplace_back();
    screw.screwsOnBody = static_cast<int>(_screws.size());
    if (!memory.isKnown) continue;
    screw.kind = {dovez.Color(), dovez.Shape()};
    screw.canTake = memory.side && !dovez.IsBlockedByBlocker() &&
                    (dovez.BlockScrews().empty() || !dovez.IsBlocked());
    if (!HasLeft(memory.twin)) screw.twin = places.at(memory.twin.Get());
    if (screw.canTake) continue;
    for (const Ref<Dovez>& other : WaitsFor(memory)) {
      if (!HasLeft(other)) screw.waitsFor.push_back(places.at(other.Get()));
    }
    std::ranges::sort(screw.waitsFor);
    screw.waitsFor.erase(std::ranges::unique(screw.waitsFor).begin(), screw.waitsFor.end());
  }
  for (const Ref<Obstacle>& body : _level.Obstacles()) {
    for (const Ref<Dovez>& holder : body->LinkedScrews()) {
      int& fewest = position.screws[places.at(holder.Get())].screwsOnBody;
      fewest = std::min(fewest, static_cast<int>(body->LinkedScrews().size()));
    }
  }
  return position;
}

DovezList TestPlayer::WaitsFor(const Memory& memory) const {
  DovezList screws = memory.screw->BlockScrews();
  const auto addWithBlockers = [&screws](const DovezList& more) {
    for (const Ref<Dovez>& screw : more) {
      if (HasLeft(screw)) continue;
      screws.push_back(screw);
      std::ranges::copy(screw->BlockScrews(), std::back_inserter(screws));
    }
  };
  if (!memory.side && memory.cover) addWithBlockers(memory.cover->LinkedScrews());
  if (memory.screw->IsBlockedByBlocker()) {
    addWithBlockers(HasLeft(memory.twin) ? memory.screw->ScrewsBrother()
                                         : memory.twin->BlockScrews());
  }
  return screws;
}

bool TestPlayer::Tap(Memory& memory) {
  Dovez& screw = *memory.screw;
  if (!DovezExtension::PickPoint(screw)) _sight.Face(*memory.side);
  if (!DovezExtension::PickPoint(screw)) {
    // Something has swung in the way.
    memory.side = _sight.Look(screw, Sight::Effort::Search).side;
    if (!memory.side) return false;
    _sight.Face(*memory.side);
  }
  return DovezExtension::PickPoint(screw) && screw.TryMove();
}

std::string TestPlayer::DescribeRemains() const {
  std::vector<std::string> causes;
  for (const Memory& memory : _screws) {
    const Dovez& screw = *memory.screw;
    // One that waits its turn is not the cause.
    if (!screw.BlockScrews().empty() && !std::ranges::count(screw.BlockScrews(), memory.screw))
      continue;
    const char* why = screw.IsBlocked()            ? "is covered"
                      : screw.IsBlockedByBlocker() ? "is held by a mechanic"
                      : memory.side                ? "cannot be picked"
                                                   : "is never in sight";
    std::string cause = fmt::format("a screw of \"{}\" {}", memory.part, why);
    if (!std::ranges::count(causes, cause)) causes.push_back(std::move(cause));
  }
  causes.resize(std::min(causes.size(), kMostRemainsShown));
  if (_screws.empty()) return "no box takes the screws that are parked";
  return fmt::format("{} ({} left)", fmt::join(causes, ", "), _screws.size());
}

}  // namespace boltara
