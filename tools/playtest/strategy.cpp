/*
 * Chooses the next screw by adding up what speaks for each one that can be taken. PlanFor first
 * works out, for each box, which screws stand in the way of filling it and how many of them would
 * have to be parked. ChooseScrew then weighs a direct fit, the twin, the plans, the body and the
 * parked colours, with a little chance on top.
 */
#include "playtest/strategy.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/rng.h"

namespace boltara {
namespace {

using Kind = Position::Kind;
using Screws = std::set<int>;

// What speaks for a screw.
constexpr float kFitsABox = 1000;
// Half of kFitsABox, so a screw that fits still has 500 left when its twin must park, more than
// the 100 of one cheap plan.
constexpr float kTwinMustPark = -500;
constexpr float kOnTheWay = 100;
constexpr float kFreesABody = 4;
constexpr float kColorIsParked = 1.5f;
constexpr float kWhim = 1;
// The screws that one expects to park before a wanted one turns up that is not in sight.
constexpr int kPriceOfTheUnseen = 4;

bool FitsABox(const Position& position, int screw) {
  return std::ranges::any_of(position.boxes, [&](const std::vector<Kind>& holes) {
    return std::ranges::count(holes, position.screws[screw].kind) > 0;
  });
}

// The screws to take out so as to fill one box.
struct Plan {
  Screws way;
  int price = 0;
};

int PriceOf(const Position& position, const Plan& plan, int target) {
  // Screws already on the way, or that fit a box, cost no parking place and are left out.
  return static_cast<int>(std::ranges::count_if(position.screws[target].waitsFor, [&](int screw) {
    return !plan.way.contains(screw) && !FitsABox(position, screw);
  }));
}

Plan PlanFor(const Position& position, const std::vector<Kind>& holes) {
  Plan plan;
  Screws targets;
  for (const Kind& hole : holes) {
    int best = -1, bestPrice = std::numeric_limits<int>::max();
    for (int i = 0; i < std::ssize(position.screws); ++i) {
      // Two holes of one kind need two different screws, so one that is already a target is passed
      // over.
      if (position.screws[i].kind != hole || targets.contains(i)) continue;
      if (const int price = PriceOf(position, plan, i); price < bestPrice) {
        best = i;
        bestPrice = price;
      }
    }
    plan.price += best < 0 ? kPriceOfTheUnseen : bestPrice;
    if (best < 0) continue;
    targets.insert(best);
    // Later holes of the box get these for nothing: a blocker shared by two targets is paid for
    // once.
    plan.way.insert(position.screws[best].waitsFor.begin(), position.screws[best].waitsFor.end());
  }
  return plan;
}

}  // namespace

int ChooseScrew(const Position& position, Rng& rng) {
  std::vector<Plan> plans;
  for (const auto& holes : position.boxes) plans.push_back(PlanFor(position, holes));

  int best = -1;
  // Starts below any sum, so a screw worth about -500 is still chosen when there is nothing
  // better.
  float bestWorth = std::numeric_limits<float>::lowest();
  for (int i = 0; i < std::ssize(position.screws); ++i) {
    const Position::Screw& screw = position.screws[i];
    if (!screw.canTake) continue;
    // The last screw of a body adds 4, one of four adds 1.
    float worth = kWhim * rng.Value() + kFreesABody / static_cast<float>(screw.screwsOnBody);
    if (FitsABox(position, i)) worth += kFitsABox;
    if (screw.twin >= 0 && !FitsABox(position, screw.twin)) worth += kTwinMustPark;
    if (std::ranges::count(position.parked, screw.kind.color) > 0) worth += kColorIsParked;
    // A screw in the way of several boxes gains from each. A plan of price 0 adds 100, of price 1
    // adds 50 and of price 2 adds 20.
    for (const Plan& plan : plans) {
      if (plan.way.contains(i))
        worth += kOnTheWay / static_cast<float>(1 + plan.price * plan.price);
    }
    if (worth > bestWorth) {
      best = i;
      bestWorth = worth;
    }
  }
  // Still -1 if no screw can be taken.
  return best;
}

}  // namespace boltara
