#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/contracts/obstacle_contracts.h"
#include "playtest/sight.h"
#include "playtest/strategy.h"

namespace boltara {

// What a player has found out about the screws that are still on the board.
class BoardMemory {
 public:
  struct Entry {
    Ref<Dovez> screw;
    Ref<Dovez> twin;
    std::string part;
    bool isKnown = false;
    std::optional<Vec3> side;
    Ref<Obstacle> cover;
  };

  explicit BoardMemory(Level& level);

  // By its place in the last survey.
  Entry& operator[](int place) { return _screws[place]; }

  void ForgetTaken();
  // `onSeen` is told of each screw that comes into plain sight.
  void LookAround(Sight::Effort effort, const std::function<void(Entry&)>& onSeen = {});
  Position Survey() const;
  // Why no screw can be taken.
  std::string DescribeRemains() const;

 private:
  DovezList WaitsFor(const Entry& entry) const;

  Level& _level;
  Sight _sight;
  std::vector<Entry> _screws;
};

// A parked screw is about to leave for a box.
bool IsAScrewBeingHandedOn();

}  // namespace boltara
