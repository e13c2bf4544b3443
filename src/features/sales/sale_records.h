#pragma once

#include <cstdint>

#include "framework/prefs/save_data.h"

namespace boltara {

// What is saved of each offer. Dates are unix seconds, in 64 bits for dates after January 2038.

struct StarterPackData {
  // It has been offered; never cleared.
  bool isActivated = false;
  std::int64_t endDate = 0;
  bool purchased = false;
  // The tier.
  int packIndex = 0;
};
BOOST_DESCRIBE_STRUCT(StarterPackData, (), (isActivated, endDate, purchased, packIndex))

struct EndlessSaleData {
  std::int64_t endDate = 0;
  bool isForceShow = false;
  // The step to take next; one past the last when the chain is finished.
  int packIndex = 1;
  // The chain.
  int scriptIndex = 1;
};
BOOST_DESCRIBE_STRUCT(EndlessSaleData, (), (endDate, isForceShow, packIndex, scriptIndex))

struct ShopData {
  bool purchasedSpecialOffer = false;
};
BOOST_DESCRIBE_STRUCT(ShopData, (), (purchasedSpecialOffer))

using StarterPackDataHandle = SaveData<StarterPackData>;
using ELSDataHandle = SaveData<EndlessSaleData>;
using ShopDataHandle = SaveData<ShopData>;

}  // namespace boltara
