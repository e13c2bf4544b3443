/*
 * Names the boosters and the ways they are used, with descriptions for Boost.Describe.
 */
#pragma once

#include <boost/describe.hpp>

namespace boltara {

// Drill to Magnet run from 1 to 4, but AddBox is 100, so the values do not suit a plain array
// index.
enum class eBoosterType { None, Drill, Hammer, Broom, Magnet, AddBox = 100 };
BOOST_DESCRIBE_ENUM(eBoosterType, None, Drill, Hammer, Broom, Magnet, AddBox)

enum class EBoosterUsePlacement { none, tutorial, ads, consume };
BOOST_DESCRIBE_ENUM(EBoosterUsePlacement, none, tutorial, ads, consume)

enum class EBoosterAction { QuantityChange, DirectUse };
BOOST_DESCRIBE_ENUM(EBoosterAction, QuantityChange, DirectUse)

}  // namespace boltara
