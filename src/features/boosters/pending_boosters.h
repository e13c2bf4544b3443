#pragma once

#include <string>
#include "contracts/booster_types.h"

namespace boltara {

struct BoosterGrant {
  eBoosterType type = eBoosterType::None;
  int amount = 0;
  std::string placement;

  bool operator==(const BoosterGrant&) const = default;
};
BOOST_DESCRIBE_STRUCT(BoosterGrant, (), (type, amount, placement))

// The boosters that the player has earned but that have not landed in the stock yet. They are
// saved in the same frame as their price, so nothing that cuts their flight short can lose them.
class PendingBoosters {
 public:
  static void Add(const BoosterGrant& grant);
  // Moves the grant into the stock, unless that has happened already.
  static void Credit(const BoosterGrant& grant);
  static void CreditAll();
};

}  // namespace boltara
