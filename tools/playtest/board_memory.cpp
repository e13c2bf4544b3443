/*
 * Keeps an entry for each screw on the board and turns what has been seen of them into a Position
 * to choose from. ForgetTaken drops the screws that have left, LookAround fills in sides and
 * covers through Sight, and Survey numbers the entries in their present order and adds holes,
 * parked colours and what each known screw waits for. Those numbers are also the places for
 * operator[], so they go stale once ForgetTaken removes an entry.
 */
#include "playtest/board_memory.h"

#include <unordered_map>

#include <fmt/format.h>

#include "board/boxes/box.h"
#include "board/boxes/hole.h"
#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/mechanics/game_mechanic_magnet.h"
#include "board/obstacles/obstacle.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr size_t kMostRemainsShown = 4;

// A null reference counts as gone too, so an entry without a twin needs no check of its own.
bool HasLeft(const Ref<Dovez>& screw) { return !screw || screw->State() != DovezState::Idle; }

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

BoardMemory::BoardMemory(Level& level) : _level(level), _sight(level) {
  for (const Ref<Dovez>& screw : level.Screws()) _screws.push_back({.screw = screw});
  ForgetTaken();
  const auto entryOf = [this](const Ref<Dovez>& screw) -> Entry& {
    return *std::ranges::find(_screws, screw, &Entry::screw);
  };
  for (const Ref<Obstacle>& body : level.Obstacles()) {
    for (const Ref<Dovez>& screw : body->LinkedScrews())
      entryOf(screw).part = body->GetNode().Name();
  }
  for (Entry& entry : _screws) {
    const auto* magnet = entry.screw->GetNode().Get<GameMechanic_Magnet>();
    if (!magnet || HasLeft(magnet->initTarget)) continue;
    entry.twin = magnet->initTarget;
    // The link is set at both ends, so it works whichever of the two carries the magnet.
    entryOf(entry.twin).twin = entry.screw;
  }
}

void BoardMemory::ForgetTaken() {
  std::erase_if(_screws, [](const Entry& entry) { return HasLeft(entry.screw); });
}

void BoardMemory::LookAround(Sight::Effort effort, const std::function<void(Entry&)>& onSeen) {
  for (Entry& entry : _screws) {
    Dovez& screw = *entry.screw;
    // A side is kept in the model's own space, so turning the board does not outdate it and the
    // screw need not be looked at again.
    if (entry.side) continue;
    // Only its colour is of interest as yet.
    if (screw.IsBlocked() && (entry.isKnown || effort == Sight::Effort::Search)) continue;
    const Sight::View view = _sight.Look(screw, effort);
    entry.side = view.side;
    entry.cover = view.cover;
    // What is known stays known: a later look that finds neither side nor cover clears the cover,
    // but not this.
    entry.isKnown |= view.side || view.cover;
    if (view.side && onSeen) onSeen(entry);
  }
}

Position BoardMemory::Survey() const {
  Position position;
  DescribeHoles(position);
  std::unordered_map<const Dovez*, int> places;
  // A screw's place is its index in both _screws and position.screws, starting at 0.
  for (const Entry& entry : _screws) places.emplace(entry.screw.Get(), places.size());

  for (const Entry& entry : _screws) {
    const Dovez& dovez = *entry.screw;
    Position::Screw& screw = position.screws.emplace_back();
    // The count of all entries is a ceiling that the loop over the bodies lowers: with 12 left, a
    // screw through bodies held by 5 and 3 ends at 3.
    screw.screwsOnBody = static_cast<int>(_screws.size());
    if (!entry.isKnown) continue;
    screw.kind = {dovez.Color(), dovez.Shape()};
    screw.canTake = entry.side && !dovez.IsBlockedByBlocker() &&
                    (dovez.BlockScrews().empty() || !dovez.IsBlocked());
    if (!HasLeft(entry.twin)) screw.twin = places.at(entry.twin.Get());
    if (screw.canTake) continue;
    for (const Ref<Dovez>& other : WaitsFor(entry)) {
      if (!HasLeft(other)) screw.waitsFor.push_back(places.at(other.Get()));
    }
    // The lists that WaitsFor joins can overlap, and a duplicate would be counted twice in the
    // price of a plan.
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

// Starts from the screw's own blockers. If it shows just through a cover, the screws of that body
// are added; if a mechanic holds it, those that block its twin or, without a twin on the board,
// what ScrewsBrother gives. Each added screw brings its own blockers, one level deep. The result
// may hold duplicates and screws that have left, which Survey filters out.
DovezList BoardMemory::WaitsFor(const Entry& entry) const {
  DovezList screws = entry.screw->BlockScrews();
  const auto addWithBlockers = [&screws](const DovezList& more) {
    for (const Ref<Dovez>& screw : more) {
      if (HasLeft(screw)) continue;
      screws.push_back(screw);
      std::ranges::copy(screw->BlockScrews(), std::back_inserter(screws));
    }
  };
  if (!entry.side && entry.cover) addWithBlockers(entry.cover->LinkedScrews());
  if (entry.screw->IsBlockedByBlocker()) {
    addWithBlockers(HasLeft(entry.twin) ? entry.screw->ScrewsBrother() : entry.twin->BlockScrews());
  }
  return screws;
}

std::string BoardMemory::DescribeRemains() const {
  std::vector<std::string> causes;
  for (const Entry& entry : _screws) {
    const Dovez& screw = *entry.screw;
    // One that waits its turn is not the cause.
    if (!screw.BlockScrews().empty() && !std::ranges::count(screw.BlockScrews(), entry.screw))
      continue;
    const char* why = screw.IsBlocked()            ? "is covered"
                      : screw.IsBlockedByBlocker() ? "is held by a mechanic"
                      : entry.side                 ? "cannot be picked"
                                                   : "is never in sight";
    std::string cause = fmt::format("a screw of \"{}\" {}", entry.part, why);
    if (!std::ranges::count(causes, cause)) causes.push_back(std::move(cause));
  }
  // At most four causes are named, while the count in the message covers all entries.
  causes.resize(std::min(causes.size(), kMostRemainsShown));
  if (_screws.empty()) return "no box takes the screws that are parked";
  return fmt::format("{} ({} left)", fmt::join(causes, ", "), _screws.size());
}

bool IsAScrewBeingHandedOn() {
  return std::ranges::any_of(IHolesTempService::Service().GetActiveHoles(), [](const auto& hole) {
    return hole->IsLinked() && hole->LinkingDovez()->CanMoveBox();
  });
}

}  // namespace boltara
